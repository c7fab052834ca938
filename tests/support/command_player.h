#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "core/simulation.h"
#include "recording_surface.h"

enum class Game : std::uint8_t { Vantor, Tindra };

// The six play commands, as the user clicks them.
enum class Command : std::uint8_t { PlayToWin, QuickPick, QuickPickEveryGame, PlayOwnNumbers, Pause, Clear };
inline constexpr int kCommandCount = 6;

// A replayable source: seeded once, and reseeded from its own sequence rather than the
// clock. Narrowed, it draws only the lowest numbers, so matches and jackpots come often.
class SeededSource final : public RandomSource {
public:
    SeededSource(std::uint64_t seed, float limit) : m_engine(seed), m_limit(limit) {}
    float next() override { return static_cast<float>(m_engine() >> 40) * 0x1.0p-24f * m_limit; }
    void reseed() override { m_engine.seed(m_engine()); }

private:
    std::mt19937_64 m_engine;
    float m_limit;
};

// Plays one game as a user would: commands, typing into boxes and timer ticks, which
// come only while the timer runs. After every step, check() holds the figures to what
// a user relies on, worked out here from the numbers played and drawn.
class CommandPlayer {
public:
    CommandPlayer(Game game, std::uint64_t seed, bool narrow);

    void command(Command command);
    void edit(TextBox box, std::string text);
    // One tick of tmrTimer1; nothing while the timer is off.
    void tick();

    // Empty while every invariant holds; otherwise what broke, for the last step.
    std::string check();

    // The boxes a user can type into.
    std::span<const TextBox> typedBoxes() const;
    // The highest number the source draws for a main number, or for the Mega number.
    int highestDrawn(bool mega) const;
    // Every step so far, one line each, for a failure report.
    const std::vector<std::string>& steps() const { return m_steps; }
    std::int64_t ticketsPlayed() const { return m_ticketsPlayed; }
    std::int64_t jackpots() const { return m_jackpots; }
    const Simulation& simulation() const { return m_sim; }
    const RecordingSurface& surface() const { return m_surface; }

private:
    struct Totals {
        std::int64_t ticketsPlayed = 0;
        std::array<std::int64_t, 6> tally{};
        std::int64_t totalWon = 0;
        std::int64_t megaTally = 0;
    };
    enum class Step : std::uint8_t { None, Command, Edit, Tick };

    void checkTick(std::string& failure);
    void checkFigures(std::string& failure) const;
    void checkCommand(std::string& failure) const;
    Totals totals() const;

    Game m_game;
    const GameRules& m_rules;
    float m_limit;
    SeededSource m_source;
    Simulation m_sim;
    RecordingSurface m_surface;

    Step m_lastStep = Step::None;
    Command m_lastCommand = Command::PlayToWin;
    bool m_ticked = false;          // whether the last step played a ticket
    std::string m_perWeekAtTick;    // txtText8 as the last ticket found it
    std::int64_t m_ticksSinceClear = 0;
    bool m_jackpotSeen = false;
    std::int64_t m_ticketsPlayed = 0;
    std::int64_t m_jackpots = 0;
    // Tickets by main matches and whether the Mega number was found, counted here.
    std::array<std::array<std::int64_t, 2>, 6> m_outcomes{};
    Totals m_before;
    std::vector<std::string> m_steps;
};
