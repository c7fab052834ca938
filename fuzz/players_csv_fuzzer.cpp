// Reads any bytes as a players CSV and holds the reader to what summary relies on: a file is
// refused with a line naming why, or read as rows a run could have written, which the writer
// writes back to a file that reads as the same rows.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/players_csv.h"

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "players CSV fault: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    PlayersCsv file;
    try {
        file = readPlayersCsv(in);
    } catch (const std::runtime_error& error) {
        require(std::string(error.what()).starts_with("line "), "a refusal without its line");
        return 0;
    }
    for (const PlayerResult& r : file.rows) {
        require(r.player >= 0 && r.tickets >= 0 && r.money.spent >= 0 && r.money.won >= 0,
                "a negative count read");
        std::int64_t net = 0;
        require(!__builtin_sub_overflow(r.money.spent, r.money.won, &net) && net == r.money.net,
                "net is not spent - won");
        require(std::isfinite(r.years) && r.years >= 0, "years not a figure");
        require(file.run.ticketsPerWeek != 0, "no tickets a week");
    }
    if (file.rows.empty()) {
        return 0;
    }
    std::string again = playersCsvHeader(file.elements, file.run.horizon.kind);
    for (const PlayerResult& r : file.rows) {
        appendPlayersCsvRow(again, file.elements, file.run, r);
    }
    std::istringstream back(again);
    const PlayersCsv reread = readPlayersCsv(back);
    require(reread.run == file.run, "the run does not read back");
    require(reread.rows == file.rows, "the rows do not read back");
    return 0;
}
