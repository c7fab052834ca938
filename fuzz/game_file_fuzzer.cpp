// Reads any bytes as a game file and holds the reader to what the odds and the draws rely on:
// a file is refused with one line naming the file and a line of it, or read as a game that
// can be played: drums in range, countable exactly, every prize possible and paying, no two
// prizes for one outcome, one jackpot for every number matched.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/fair_draw.h"
#include "core/game_file.h"
#include "core/game_odds.h"
#include "core/random_source.h"

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "game file fault: %s\n", what);
        std::abort();
    }
}

bool validDrum(const Drum& drum)
{
    return drum.pick >= 1 && drum.pick <= drum.of && drum.of <= kMaxDrumNumbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const GameRead read = parseGameText(text, "fuzz.toml");
    if (!read.game) {
        const std::string& error = read.error;
        const std::size_t digits = error.find_first_not_of("0123456789", 10);
        require(error.starts_with("fuzz.toml:") && digits > 10 && digits != std::string::npos &&
                    error.compare(digits, 2, ": ") == 0,
                "a refusal without its file and line");
        require(error.find('\n') == std::string::npos, "a refusal of more than one line");
        return 0;
    }
    const LotteryGame& game = *read.game;
    const GameShape& shape = game.shape;
    require(validDrum(shape.main) && (!shape.second || validDrum(*shape.second)),
            "a drum out of range");
    require(!(shape.bonusBall && shape.second), "a bonus ball and a second drum");
    require(!shape.bonusBall || shape.main.pick < shape.main.of, "no ball left for the bonus");
    require(game.priceCents > 0 && game.jackpotCents > 0 && game.drawsPerWeek > 0,
            "a price, jackpot or draw rate not above 0");
    const auto all = allDraws(shape);
    require(all.has_value(), "a game too big to count exactly");
    int jackpots = 0;
    DrawCount paying = 0;
    for (const TierOdds& odds : gameOdds(game)) {
        require(odds.draws > 0 && odds.tier.cents > 0, "a prize that never pays");
        jackpots += odds.tier.jackpot ? 1 : 0;
        paying += odds.draws;
    }
    require(jackpots == 1, "not one jackpot");
    // Tiers never share an outcome, so their draws never add up past every draw.
    require(paying <= *all, "prizes sharing an outcome");

    StdRandomSource source(1);
    RandomSourceWords words(source);
    FairDraw draw(shape);
    draw.draw(words);
    for (const Number n : draw.main()) {
        require(n >= 1 && n <= shape.main.of, "a main number out of the drum");
    }
    return 0;
}
