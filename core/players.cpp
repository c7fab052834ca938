#include "players.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "batch.h"
#include "exact_odds.h"
#include "players_law.h"
#include "players_seed.h"
#include "weeks.h"
#include "words.h"

namespace {

// About a second of tickets at the batch path's best; the deadline below caps a chunk on
// slower builds, so a stop request is answered within it either way.
constexpr std::int64_t kChunkTickets = std::int64_t{1} << 20;
constexpr std::chrono::milliseconds kChunkTime{20};

// The window a player's tickets see: the boxes the play commands read, and the timer, whose
// stopping is the jackpot. Figures are dropped; the simulation keeps them.
class PlayerSurface final : public WindowSurface {
public:
    std::string getText(TextBox box) const override
    {
        return m_texts[static_cast<std::size_t>(box)];
    }
    void setText(TextBox box, std::string_view text) override
    {
        m_texts[static_cast<std::size_t>(box)] = text;
    }
    void setFigure(TextBox, std::int64_t) override {}
    void setYearsFigure(TextBox, float) override {}
    void setCaption(Label, std::string_view) override {}
    void setTimerEnabled(bool enabled) override { m_stopped = !enabled; }
    void beep() override {}
    void messageBox(std::string_view) override {}

    // Whether the timer's last change turned it off: a jackpot, until Pause starts it again.
    bool stopped() const { return m_stopped; }

private:
    std::array<std::string, kTextBoxCount> m_texts;
    bool m_stopped = false;
};

std::string numberText(Number n)
{
    return std::to_string(static_cast<int>(n));
}

// A fresh simulation started by the window's own play commands. The source repeats its seed,
// so Vantor's reseed on Quick Pick starts the player's stream again rather than the clock's.
void startPlayer(Simulation& sim, const GameRules& rules, const PlayersSetup& setup,
                 RandomSource& source, PlayerSurface& surface)
{
    switch (setup.way) {
        case WayOfPlay::QuickPick:
            quickPick(sim, rules, source, surface);
            break;
        case WayOfPlay::EveryGame:
            quickPickEveryGame(sim, surface);
            break;
        case WayOfPlay::OwnNumbers: {
            const GameTraits& traits = rules.traits();
            for (std::size_t i = 0; i < traits.layout.size(); ++i) {
                surface.setText(traits.numberBoxes[i], numberText(setup.ownNumbers[i]));
            }
            playOwnNumbers(sim, rules, surface);
            break;
        }
    }
    // Quick Pick and Play Own Numbers type one ticket a week; the setup says what follows.
    surface.setText(TextBox::txtText8, setup.ticketsPerWeek);
}

PlayerResult resultOf(const Simulation& sim, const GameRules& rules, std::int64_t player,
                      std::int64_t jackpots)
{
    PlayerResult result;
    result.player = player;
    result.numbers = sim.playerNumbers;
    result.tickets = sim.ticketsPlayed;
    result.weeks = sim.weeks;
    result.years = sim.years;
    result.money = moneyOf(sim, rules.traits());
    result.tally = sim.tally;
    result.megaTally = sim.megaTally;
    result.jackpots = jackpots;
    return result;
}

}  // namespace

bool repeatsANumber(const GameRules& rules, std::span<const Number> ticket)
{
    const auto mains =
        ticket.first(std::min(ticket.size(), drawModel(rules.traits().layout).mainElements));
    for (auto it = mains.begin(); it != mains.end(); ++it) {
        if (std::find(it + 1, mains.end(), *it) != mains.end()) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> impossibleSetup(const GameRules& rules, const PlayersSetup& setup)
{
    if (setup.way != WayOfPlay::OwnNumbers) {
        return std::nullopt;
    }
    const GameTraits& traits = rules.traits();
    if (traits.bonusCheck) {
        const RangeCheck& check = *traits.bonusCheck;
        const Number mega = setup.ownNumbers[kMegaElement];
        if (mega < check.low || mega > check.high) {
            return filled(
                words("Players", "The Mega number must be from %1 to %2, not %3."),
                {std::to_string(check.low), std::to_string(check.high), numberText(mega)});
        }
    }
    if (setup.horizon.kind != HorizonKind::Jackpot) {
        return std::nullopt;  // the horizon ends the run, jackpot or not
    }
    const DrawModel model = drawModel(traits.layout);
    const auto ticket = std::span(setup.ownNumbers).first(traits.layout.size());
    if (jackpotChance(model, ticketOdds(model, ticket)) > 0.0) {
        return std::nullopt;
    }
    // The main numbers' range; every main element draws from the same one.
    const auto& weights = model.weights.front();
    const auto drawable = [&](Number n) {
        return n >= 0 && static_cast<std::size_t>(n) < weights.size() &&
               weights[static_cast<std::size_t>(n)] > 0.0;
    };
    const auto low = std::find_if(weights.begin(), weights.end(), [](double w) { return w > 0; });
    const auto high =
        std::find_if(weights.rbegin(), weights.rend(), [](double w) { return w > 0; });
    const std::string lowest = std::to_string(low - weights.begin());
    const std::string highest = std::to_string(weights.rend() - high - 1);
    const auto mains = ticket.first(model.mainElements);
    const auto never = std::find_if_not(mains.begin(), mains.end(), drawable);
    if (never != mains.end()) {
        return filled(words("Players",
                            "This ticket can never win the jackpot: %1 is never drawn "
                            "(numbers run from %2 to %3)."),
                      {numberText(*never), lowest, highest});
    }
    return filled(
        words("Players", "This ticket can never win the jackpot (numbers run from %1 to %2)."),
        {lowest, highest});
}

std::optional<std::string> horizonProblem(const PlayersSetup& setup)
{
    const Horizon& horizon = setup.horizon;
    if (horizon.kind == HorizonKind::Jackpot) {
        return std::nullopt;
    }
    const std::string amount = std::to_string(horizon.amount);
    if (horizon.amount < 1) {
        switch (horizon.kind) {
            case HorizonKind::Tickets:
                return filled(words("Players", "Play for at least 1 ticket, not %1."), {amount});
            case HorizonKind::Weeks:
                return filled(words("Players", "Play for at least 1 week, not %1."), {amount});
            case HorizonKind::Years:
                return filled(words("Players", "Play for at least 1 year, not %1."), {amount});
            case HorizonKind::Budget:
            case HorizonKind::Jackpot:
                break;
        }
        return filled(words("Players", "Play with a budget of at least $1, not $%1."), {amount});
    }
    if (horizon.kind == HorizonKind::Tickets || horizon.kind == HorizonKind::Budget) {
        return std::nullopt;
    }
    const std::int64_t perWeek = ticketsPerWeekOf(setup.ticketsPerWeek);
    if (perWeek < 1) {
        return filled(
            words("Players", "Playing for weeks or years takes at least 1 ticket a week, not %1."),
            {std::to_string(perWeek)});
    }
    const std::int64_t weeksAYear = horizon.kind == HorizonKind::Years ? kWeeksAYear : 1;
    std::int64_t weeks = 0;
    std::int64_t tickets = 0;
    if (__builtin_mul_overflow(horizon.amount, weeksAYear, &weeks) ||
        __builtin_mul_overflow(weeks, perWeek, &tickets)) {
        const std::string most = std::to_string(std::numeric_limits<std::int64_t>::max());
        return filled(horizon.kind == HorizonKind::Years
                          ? words("Players",
                                  "%1 years at %2 a week is more tickets than a player "
                                  "can count (%3).")
                          : words("Players",
                                  "%1 weeks at %2 a week is more tickets than a player "
                                  "can count (%3)."),
                      {amount, std::to_string(perWeek), most});
    }
    return std::nullopt;
}

std::optional<std::int64_t> horizonTickets(const PlayersSetup& setup)
{
    const Horizon& horizon = setup.horizon;
    const std::int64_t perWeek = ticketsPerWeekOf(setup.ticketsPerWeek);
    switch (horizon.kind) {
        case HorizonKind::Tickets:
            return horizon.amount;
        case HorizonKind::Weeks:
            return horizon.amount * perWeek;
        case HorizonKind::Years:
            return horizon.amount * kWeeksAYear * perWeek;
        case HorizonKind::Jackpot:
        case HorizonKind::Budget:
            break;
    }
    return std::nullopt;
}

std::optional<PlayerResult> playPlayer(const GameRules& rules, const PlayersSetup& setup,
                                       std::int64_t player, std::stop_token stop,
                                       std::atomic<std::int64_t>& tickets)
{
    Simulation sim;
    PlayerSurface surface;
    StdRandomSource source = StdRandomSource::repeating(playerSeed(setup.seed, player));
    startPlayer(sim, rules, setup, source, surface);
    const GameTraits& traits = rules.traits();
    const HorizonKind kind = setup.horizon.kind;
    const std::optional<std::int64_t> lastTicket = horizonTickets(setup);
    // The tickets a chunk may play without passing the horizon. A budget's chunk cannot pass
    // it either: each ticket adds at most a dollar to what is spent.
    const auto ticketsLeft = [&]() -> std::int64_t {
        if (lastTicket) {
            return *lastTicket - sim.ticketsPlayed;
        }
        if (kind == HorizonKind::Budget) {
            return setup.horizon.amount - moneyOf(sim, traits).spent;
        }
        return kChunkTickets;
    };
    std::int64_t jackpots = 0;
    for (std::int64_t left = ticketsLeft(); left > 0; left = ticketsLeft()) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        tickets += playBatch(sim, rules, source, surface, std::min(left, kChunkTickets),
                             BatchClock::now() + kChunkTime);
        if (surface.stopped()) {
            jackpots += 1;
            if (kind == HorizonKind::Jackpot) {
                break;
            }
            // The window plays on after a jackpot when Pause is pressed twice: the first
            // press finds the timer stopped, the second starts it.
            pause(sim, surface);
            pause(sim, surface);
        }
    }
    return resultOf(sim, rules, player, jackpots);
}

unsigned threadsFor(const PlayersSetup& setup)
{
    const unsigned threads =
        setup.threads != 0 ? setup.threads : std::thread::hardware_concurrency();
    return static_cast<unsigned>(
        std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(setup.players, 1)));
}

void yieldTheCores()
{
#ifdef __linux__
    // The lowest niceness of the thread alone (Linux applies it per thread): any busy thread
    // of normal priority, such as a window's, is served first, yet the workers are never
    // starved outright as SCHED_IDLE threads on a busy machine are.
    constexpr int kLowest = 19;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowest);
#endif
}

PlayersRunSetup::PlayersRunSetup(const GameRules& rules, PlayersSetup setup)
    : m_rules(rules), m_setup(std::move(setup))
{
    if (const auto reason = impossibleSetup(m_rules, m_setup)) {
        throw std::invalid_argument(*reason);
    }
    if (const auto reason = horizonProblem(m_setup)) {
        throw std::invalid_argument(*reason);
    }
}

PlayersRun::PlayersRun(const GameRules& rules, PlayersSetup setup)
    : PlayersRunSetup(rules, std::move(setup)),
      RunOfPlayers(m_setup, [this](std::int64_t player, std::stop_token stop,
                                   std::atomic<std::int64_t>& tickets) {
          return playPlayer(m_rules, m_setup, player, stop, tickets);
      })
{
}
