// Reads any bytes as a file game's players CSV and holds the reader to what summary relies on:
// a file is refused with a line naming why, or read as rows a run could have written, which
// the writer writes back to a file that reads as the same rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/game_csv.h"

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "game CSV fault: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    GameCsv file;
    try {
        file = readGameCsv(in);
    } catch (const std::runtime_error& error) {
        require(std::string(error.what()).starts_with("line "), "a refusal without its line");
        return 0;
    }
    for (const GamePlayerResult& r : file.results) {
        require(r.totals.tickets >= 1 && r.totals.spentCents >= 0 && r.totals.wonCents >= 0,
                "a negative count read");
        require(r.totals.spentCents == r.totals.tickets * file.run.game.priceCents,
                "spent is not the tickets' price");
    }
    if (file.players.ranges.empty()) {
        return 0;
    }
    std::string again = gameCsvHeader(file.run, file.players.ranges.front());
    for (const GamePlayerResult& r : file.results) {
        if (r.player < file.players.ranges.front().first + file.players.ranges.front().players) {
            appendGameCsvRow(again, r);
        }
    }
    std::istringstream back(again);
    const GameCsv reread = readGameCsv(back);
    require(reread.run.game == file.run.game && reread.run.setup.own == file.run.setup.own,
            "the run does not read back");
    return 0;
}
