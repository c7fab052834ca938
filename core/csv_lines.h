#pragma once

#include <atomic>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "players_csv.h"

// Reading the lines of a CSV file people or programs wrote: the players' CSVs of the built-in
// games and of file games alike.

// A file's lines, each without its end (LF, or CRLF from a spreadsheet) and the first without
// a UTF-8 byte-order mark; a line longer than any row refused before it is held whole.
class LineReader {
public:
    LineReader(std::istream& in, const std::atomic<bool>* stop) : m_in(*in.rdbuf()), m_stop(stop) {}

    std::optional<std::string_view> next()
    {
        if (m_stop != nullptr && m_stop->load(std::memory_order_relaxed)) {
            throw PlayersCsvStopped();
        }
        m_line.clear();
        int c = 0;
        while ((c = m_in.sbumpc()) != std::char_traits<char>::eof() && c != '\n') {
            if (m_line.size() == kPlayersCsvMaxLine) {
                throw std::runtime_error("line " + std::to_string(m_number + 1) + ": longer than " +
                                         std::to_string(kPlayersCsvMaxLine) +
                                         " bytes, not a lottery-sim CSV row");
            }
            m_line.push_back(static_cast<char>(c));
        }
        if (c != '\n' && m_line.empty()) {
            return std::nullopt;
        }
        ++m_number;
        std::string_view line = m_line;
        if (m_number == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return line;
    }

    std::int64_t number() const { return m_number; }

private:
    std::streambuf& m_in;
    const std::atomic<bool>* m_stop;
    std::string m_line;
    std::int64_t m_number = 0;
};
