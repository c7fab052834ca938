// Plays a file game made from the input on the fast path, with every vector target's kernel
// and the scalar one, against the reference one ticket at a time; and runs the input's words
// through the kernels against FairDraw: the same totals after every call, the same result or
// hand-over for every draw.
//
// Input: eight bytes making the game (main drum, bonus ball or second drum, a second tier),
// the way of play and the tickets a week; eight bytes of seed; then one byte a call, its
// tickets, and a stop-at-jackpot bit. The same bytes, three at a time, are the kernels' words.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "core/fair_draw.h"
#include "core/fast_kernels.h"
#include "core/game_play.h"

namespace {

void require(bool holds, const char* what, std::size_t at)
{
    if (!holds) {
        std::fprintf(stderr, "game play fault: %s, at %zu\n", what, at);
        std::abort();
    }
}

// Drums up to 70 numbers: most on the fast path, some past its 64.
Drum drumOf(std::uint8_t of, std::uint8_t pick)
{
    const int numbers = 1 + of % 70;
    return {1 + pick % numbers, numbers};
}

LotteryGame gameOf(std::span<const std::uint8_t, 8> b)
{
    LotteryGame game;
    game.name = "fuzzed";
    game.shape.main = drumOf(b[0], b[1]);
    if ((b[2] & 3) == 1 && game.shape.main.pick < game.shape.main.of) {
        game.shape.bonusBall = true;
    } else if ((b[2] & 3) == 2) {
        game.shape.second = drumOf(b[3], b[4]);
    }
    game.priceCents = 200;
    game.drawsPerWeek = 1 + b[5] % 7;
    game.jackpotCents = 100'000;
    const int second = game.shape.second ? game.shape.second->pick : 0;
    game.tiers.push_back({game.shape.main.pick, second, std::nullopt, true, game.jackpotCents, 1});
    const int main = b[6] % (game.shape.main.pick + 1);
    const int other = second > 0 ? b[7] % (second + 1) : 0;
    if (main != game.shape.main.pick || other != second) {
        game.tiers.push_back({main, other, std::nullopt, false, 300, 2});
    }
    return game;
}

// Distinct numbers of a drum, drawn from a generator seeded by the input.
std::vector<Number> numbersOf(const Drum& drum, std::mt19937_64& random)
{
    std::vector<Number> numbers(static_cast<std::size_t>(drum.of));
    std::iota(numbers.begin(), numbers.end(), Number{1});
    std::shuffle(numbers.begin(), numbers.end(), random);
    numbers.resize(static_cast<std::size_t>(drum.pick));
    return numbers;
}

// Words of a script; past its end, words that no bound rejects.
class ScriptWords final : public WordSource {
public:
    ScriptWords(const std::vector<std::uint32_t>& words, std::size_t from)
        : m_words(words), m_next(from)
    {
    }
    unsigned bits() const override { return 24; }
    std::uint32_t next() override
    {
        return m_next < m_words.size() ? m_words[m_next++] : (++m_next, 0xFFFFFFu);
    }
    std::size_t taken(std::size_t from) const { return m_next - from; }

private:
    const std::vector<std::uint32_t>& m_words;
    std::size_t m_next;
};

void kernelsAgainstFairDraw(const LotteryGame& game, const GameTicket& ticket,
                            std::span<const std::uint8_t> bytes)
{
    const auto plan = fast::gamePlan(game.shape, ticket);
    if (!plan) {
        return;
    }
    std::vector<std::uint32_t> words;
    for (std::size_t i = 0; i + 3 <= bytes.size(); i += 3) {
        words.push_back(std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
                        std::uint32_t{bytes[i + 2]} << 16);
    }
    const std::size_t draws = std::min(fast::kGameLanes, words.size() / plan->steps);
    if (draws == 0) {
        return;
    }
    std::vector<fast::GameBlock> kernels{&fast::gameBlockScalar};
    for (const std::int64_t target : fast::vectorTargets()) {
        kernels.push_back(fast::kernelsAmong(target).game);
    }
    std::array<std::uint32_t, fast::kGameLanes> codes{};
    FairDraw draw(game.shape);
    for (const fast::GameBlock kernel : kernels) {
        kernel(*plan, words.data(), draws, codes.data());
        for (std::size_t d = 0; d < draws; ++d) {
            ScriptWords script(words, d * plan->steps);
            draw.draw(script);
            if (script.taken(d * plan->steps) > plan->steps) {
                require(codes[d] == fast::kGameRetry, "a rejected word is not handed over", d);
                continue;
            }
            const auto count = [](std::span<const Number> drawn, const std::vector<Number>& on) {
                return static_cast<std::uint32_t>(std::count_if(
                    drawn.begin(), drawn.end(),
                    [&](Number n) { return std::find(on.begin(), on.end(), n) != on.end(); }));
            };
            const bool bonus = std::find(ticket.main.begin(), ticket.main.end(), draw.bonus()) !=
                               ticket.main.end();
            require(codes[d] == fast::gameResultCode(*plan, count(draw.main(), ticket.main),
                                                     count(draw.second(), ticket.second), bonus),
                    "a kernel's result differs from FairDraw's", d);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 16) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data, size);
    const LotteryGame game = gameOf(input.first<8>());
    const WayOfPlay way = (data[2] & 4) != 0 ? WayOfPlay::OwnNumbers : WayOfPlay::QuickPick;
    const std::int64_t ticketsAWeek = 1 + (data[2] >> 3);
    std::uint64_t seed = 0;
    for (std::size_t i = 8; i < 16; ++i) {
        seed = seed << 8 | data[i];
    }
    std::mt19937_64 random(seed);
    GameTicket own{numbersOf(game.shape.main, random), game.shape.second
                                                           ? numbersOf(*game.shape.second, random)
                                                           : std::vector<Number>{}};
    const std::span<const std::uint8_t> calls = input.subspan(16);
    kernelsAgainstFairDraw(game, own, calls);

    std::vector<fast::GameBlock> kernels{nullptr};
    for (const std::int64_t target : fast::vectorTargets()) {
        kernels.push_back(fast::kernelsAmong(target).game);
    }
    for (const fast::GameBlock kernel : kernels) {
        GamePlayer reference(game, way, ticketsAWeek, own, seed);
        GamePlayer player(game, way, ticketsAWeek, own, seed);
        player.useKernel(kernel);
        // At most 48 calls of up to 128 tickets: a 64 of 64 draw, checked a ball at a time by
        // the reference, keeps an input's run within a second.
        for (std::size_t i = 0; i < std::min<std::size_t>(calls.size(), 48); ++i) {
            const std::int64_t tickets = 1 + (calls[i] >> 1);
            const bool stop = (calls[i] & 1) != 0;
            require(player.play(tickets, stop) == reference.playReference(tickets, stop),
                    "the fast path played a different count", i);
            require(player.totals() == reference.totals(), "the fast path's totals differ", i);
        }
    }
    return 0;
}
