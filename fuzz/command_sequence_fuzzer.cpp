// Decodes bytes into a game, a seed and a sequence of commands, typed texts and ticks,
// and plays it with the command player, which checks every figure after every step.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/command_player.h"
#include "support/typed_inputs.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    std::uint8_t next() { return empty() ? 0 : m_data[m_pos++]; }
    std::string take(std::size_t count)
    {
        count = std::min(count, m_size - std::min(m_pos, m_size));
        std::string text(reinterpret_cast<const char*>(m_data + m_pos), count);
        m_pos += count;
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Enough for a jackpot in a narrowed game, few enough to keep each run quick.
constexpr int kTickBudget = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const std::uint8_t setup = bytes.next();
    std::uint64_t seed = 0;
    for (int i = 0; i < 4; ++i) {
        seed = seed << 8 | bytes.next();
    }
    CommandPlayer player((setup & 1) ? Game::Tindra : Game::Vantor, seed, (setup & 2) != 0);
    int ticks = 0;
    while (!bytes.empty()) {
        const std::uint8_t op = bytes.next() % 10;
        std::string failure;
        if (op < kCommandCount) {
            player.command(static_cast<Command>(op));
            failure = player.check();
        } else if (op < 8) {
            for (int n = bytes.next() % 32 + 1; n > 0 && ticks < kTickBudget && failure.empty(); --n) {
                player.tick();
                ++ticks;
                failure = player.check();
            }
        } else {
            const auto boxes = player.typedBoxes();
            const TextBox box = boxes[bytes.next() % boxes.size()];
            const std::uint8_t kind = bytes.next();
            // Low values pick one of the known bad texts; the rest give the length of raw text.
            player.edit(box, kind < 32 ? typedInputs()[kind % typedInputs().size()].text
                                       : bytes.take(kind - 32u));
            failure = player.check();
        }
        if (!failure.empty()) {
            for (const std::string& step : player.steps()) {
                std::fprintf(stderr, "  %s\n", step.c_str());
            }
            std::fprintf(stderr, "invariant broken: %s\n", failure.c_str());
            std::abort();
        }
    }
    return 0;
}
