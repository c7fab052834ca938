/*
 * Drives one game's simulation through a recording surface as a user would, then checks each step
 * against figures it works out on its own. command(), edit() and tick() each add a step line and
 * set m_lastStep and m_ticked. check() reads those flags to pick checkTick or checkCommand, holds
 * every running total against m_before, and then empties the surface's messages, beeps and log.
 * checkTick counts each ticket's matches into m_outcomes, and checkFigures derives tallies,
 * winnings, cost, weeks and years from those counts and the prize tables. A ticket is counted only
 * when check() runs after the tick that played it, so skipping check() between steps leaves the
 * local counts behind the simulation.
 */
#include "command_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game_messages.h"
#include "tindra/tindra_rules.h"
#include "typed_inputs.h"
#include "vantor/vantor_rules.h"

namespace {

// m_rules refers to one of these for the whole life of a player, so they are kept at namespace
// scope.
const VantorRules kVantorRules;
const TindraRules kTindraRules;

// The boxes a user can type into, by game; Vantor's list also has txtSix, so it holds seven boxes
// against Tindra's six.
constexpr std::array kVantorTyped{TextBox::txtText6, TextBox::txtSec,   TextBox::txtThird,
                                  TextBox::txtFourth, TextBox::txtFith, TextBox::txtSix,
                                  TextBox::txtText8};
constexpr std::array kTindraTyped{TextBox::txtText6, TextBox::txtSec,  TextBox::txtThird,
                                  TextBox::txtFourth, TextBox::txtFith, TextBox::txtText8};
// Entry n - 1 shows the tally of tickets with n main matches, as checkFigures reads it.
constexpr std::array kTallyBoxes{TextBox::txtText1, TextBox::txtText2, TextBox::txtText3,
                                 TextBox::txtText4, TextBox::txtText5};

// Dollars by main matches, without and with the Mega number found.
constexpr std::int64_t kVantorPrizes[6][2] = {
    {0, 0}, {0, 1}, {0, 9}, {10, 46}, {0, 1699}, {33989, 2367000}};
// Tindra has no Mega column: checkFigures uses the same prize for both columns, and Tindra tickets
// only land in column 0 because mega is always false there.
constexpr std::int64_t kTindraPrizes[6] = {0, 0, 0, 12, 300, 50000};

// The step line for a command; "?" appears only for a value outside the enum.
const char* commandName(Command command)
{
    switch (command) {
    case Command::PlayToWin: return "Play to Win";
    case Command::QuickPick: return "Quick Pick";
    case Command::QuickPickEveryGame: return "Quick Pick Every Game";
    case Command::PlayOwnNumbers: return "Play Own Numbers";
    case Command::Pause: return "Pause";
    case Command::Clear: return "Clear";
    }
    return "?";
}

// Printable form of a typed text: escapes for bytes outside ASCII, long runs shortened.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A text over 50 bytes keeps its first 40 and then its length, so a 60-byte text ends in
        // "...(60 bytes)"; texts of 41 to 50 bytes are shown whole.
        if (i == 40 && text.size() > 50) {
            out += "...(" + std::to_string(text.size()) + " bytes)";
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        // Quotes and backslashes are escaped as well, so the quoted form reads back one way only;
        // a tab (0x09) becomes \x09.
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A shown figure read back: plain decimal digits with an optional minus, nothing else.
std::optional<std::int64_t> shownInteger(const std::string& text)
{
    std::int64_t value = 0;
    const char* last = text.data() + text.size();
    // from_chars takes a leading minus but no plus or blanks, and overflow sets ec; ptr != last
    // rejects trailing text such as "12 ".
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    // Also rejects "-0" and leading zeros: "007" and "-05" fail while "0" passes.
    if (text.empty() || ec != std::errc{} || ptr != last || text == "-0" ||
        (text.size() > 1 && text[text[0] == '-' ? 1 : 0] == '0')) {
        return std::nullopt;
    }
    return value;
}

// Tickets a week for texts whose meaning is known here; nullopt for anything else.
std::optional<std::int64_t> knownTicketsPerWeek(const std::string& text)
{
    // An empty box counts as one ticket a week, and checkTick expects the box to be rewritten as
    // "1".
    if (text.empty()) {
        return 1;
    }
    // A plain integer counts as it stands, zero and negatives included, unless it falls outside 32
    // bits: "3000000000" counts as 1. Any other text is looked up among typedInputs, and nullopt
    // makes checkTick skip the check.
    if (const auto value = shownInteger(text)) {
        const bool fits = *value >= INT32_MIN && *value <= INT32_MAX;
        return fits ? *value : 1;
    }
    for (const TypedInput& input : typedInputs()) {
        if (input.text == text) {
            return input.asTicketsPerWeek;
        }
    }
    return std::nullopt;
}

// Only the first failure is kept, so the report names the earliest broken invariant of the step.
void fail(std::string& failure, const std::string& what)
{
    if (failure.empty()) {
        failure = what;
    }
}

// T is deduced from both values, so they must have the same type, and it must be one
// std::to_string accepts.
template <typename T>
void expectEqual(std::string& failure, const char* what, const T& actual, const T& expected)
{
    if (!(actual == expected)) {
        fail(failure, std::string(what) + ": " + std::to_string(actual) + ", expected " +
                          std::to_string(expected));
    }
}

// Compares every pair, which is enough for five or six numbers; an empty or one-number set counts
// as distinct.
bool distinct(std::span<const Number> set)
{
    for (std::size_t i = 0; i < set.size(); ++i) {
        for (std::size_t j = i + 1; j < set.size(); ++j) {
            if (set[i] == set[j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// m_source reads m_limit, so m_limit must stay declared before m_source in the class. Every source
// value is scaled by m_limit, and 1.0 leaves the full range.
CommandPlayer::CommandPlayer(Game game, std::uint64_t seed, bool narrow)
    : m_game(game),
      m_rules(game == Game::Vantor ? static_cast<const GameRules&>(kVantorRules) : kTindraRules),
      // Narrowed: Vantor draws main numbers 1 to 10 and Mega numbers 1 to 6; Tindra 1 to 9.
      m_limit(!narrow ? 1.0f : game == Game::Vantor ? 10.0f / 47.0f : 8.0f / 39.0f),
      m_source(seed, m_limit)
{
}

std::span<const TextBox> CommandPlayer::typedBoxes() const
{
    if (m_game == Game::Vantor) {
        return kVantorTyped;
    }
    return kTindraTyped;
}

// The largest float below m_limit stands for the top of the source's range, since next() scales a
// unit value that stays below 1; Tindra uses one formula for main and Mega alike.
int CommandPlayer::highestDrawn(bool mega) const
{
    const Formula formula = m_game == Game::Tindra ? Formula::Tindra
                            : mega                 ? Formula::VantorMega
                                                   : Formula::VantorMain;
    return applyFormula(formula, std::nextafter(m_limit, 0.0f));
}

// A command plays no ticket that check() counts, so m_ticked is cleared before the work is handed
// to the matching handler.
void CommandPlayer::command(Command command)
{
    m_steps.emplace_back(commandName(command));
    m_lastStep = Step::Command;
    m_lastCommand = command;
    m_ticked = false;
    switch (command) {
    case Command::PlayToWin: playToWin(m_source, m_surface); break;
    case Command::QuickPick: quickPick(m_sim, m_rules, m_source, m_surface); break;
    case Command::QuickPickEveryGame: quickPickEveryGame(m_sim, m_surface); break;
    case Command::PlayOwnNumbers: playOwnNumbers(m_sim, m_rules, m_surface); break;
    case Command::Pause: pause(m_sim, m_surface); break;
    case Command::Clear: clear(m_sim, m_rules, m_surface); break;
    }
}

// As an Edit step, check() runs neither checkTick nor checkCommand after it, only the message,
// no-decrease and figure checks.
void CommandPlayer::edit(TextBox box, std::string text)
{
    m_steps.push_back("type " + quoted(text) + " into " + std::string(controlName(box)));
    m_lastStep = Step::Edit;
    m_ticked = false;
    m_surface.type(box, text);
}

// m_ticked is taken from the timer before the tick, so a tick that ends with a jackpot and stops
// the timer is still checked as a ticket.
void CommandPlayer::tick()
{
    m_lastStep = Step::Tick;
    m_ticked = m_surface.timerEnabled;
    if (!m_ticked) {
        return;  // the timer is off: no tick arrives
    }
    m_steps.emplace_back("tick");
    // Saved before the tick runs, because the tick may rewrite txtText8; an empty box is expected
    // to come back as "1".
    m_perWeekAtTick = m_surface.text(TextBox::txtText8);
    ::onTimerTick(m_sim, m_rules, m_source, m_surface);
}

CommandPlayer::Totals CommandPlayer::totals() const
{
    return {m_sim.ticketsPlayed, m_sim.tally, m_sim.totalWon, m_sim.megaTally};
}

std::string CommandPlayer::check()
{
    std::string failure;
    if (m_ticked) {
        checkTick(failure);
    } else if (m_lastStep == Step::Command) {
        checkCommand(failure);
    }
    // Message boxes are allowed only right after Play Own Numbers.
    if (m_lastStep != Step::Command || m_lastCommand != Command::PlayOwnNumbers) {
        if (!m_surface.messages.empty()) {
            fail(failure, "a message box outside Play Own Numbers: " + m_surface.messages[0]);
        }
    }
    // Clearing m_before here lets Clear lower the figures without tripping the no-decrease checks
    // below.
    const bool clearedNow = m_lastStep == Step::Command && m_lastCommand == Command::Clear;
    if (clearedNow) {
        m_ticksSinceClear = 0;
        m_outcomes = {};
        m_before = {};
    }
    // No figure goes down except through Clear.
    const Totals now = totals();
    const auto noDecrease = [&](const char* what, std::int64_t value, std::int64_t before) {
        if (value < before) {
            fail(failure, std::string(what) + " went down from " + std::to_string(before) +
                              " to " + std::to_string(value));
        }
    };
    noDecrease("tickets played", now.ticketsPlayed, m_before.ticketsPlayed);
    for (std::size_t n = 1; n <= 5; ++n) {
        noDecrease("a tally", now.tally[n], m_before.tally[n]);
    }
    noDecrease("winnings", now.totalWon, m_before.totalWon);
    noDecrease("the Mega tally", now.megaTally, m_before.megaTally);
    m_before = now;

    checkFigures(failure);
    // m_jackpotSeen is never reset, so the caption must stay even across Clear.
    if (m_jackpotSeen && m_surface.caption(Label::lbl5Times) != captions::kYouWon) {
        fail(failure, "the jackpot caption is gone");
    }
    // Emptied so the next check sees only what the next step produced.
    m_surface.messages.clear();
    m_surface.beeps = 0;
    m_surface.log.clear();
    // A second check before the next step finds nothing new to check.
    m_lastStep = Step::None;
    m_ticked = false;
    return failure;
}

void CommandPlayer::checkTick(std::string& failure)
{
    ++m_ticksSinceClear;
    ++m_ticketsPlayed;
    const bool vantor = m_game == Game::Vantor;

    // Match the ticket here, against all six drawn numbers in Vantor, five in Tindra.
    const std::size_t drawnCount = vantor ? 6 : 5;
    // Vantor's sixth drawn number takes part in matching, so a main number equal to it counts as a
    // match, and the Mega is found if it equals any of the six.
    const auto drawn = std::span(m_sim.drawnNumbers).first(drawnCount);
    const auto found = [&](Number n) { return std::find(drawn.begin(), drawn.end(), n) != drawn.end(); };
    int matches = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        matches += found(m_sim.playerNumbers[i]) ? 1 : 0;
    }
    const bool mega = vantor && found(m_sim.playerMega());
    expectEqual(failure, "main matches", m_sim.mainMatches, matches);
    // Indexed by main matches, then 1 if the Mega number was found; checkFigures prices tickets
    // from these counts.
    m_outcomes[static_cast<std::size_t>(matches)][mega ? 1 : 0] += 1;

    if (!distinct(drawn)) {
        fail(failure, "the draw holds a number twice");
    }
    // A quick pick was made this tick: the boxes show a valid set.
    if (m_sim.pickCounter <= 1) {
        const auto picked = std::span(m_sim.playerNumbers).first(drawnCount);
        if (!distinct(picked)) {
            fail(failure, "a quick pick holds a number twice");
        }
        const auto boxes = m_rules.traits().numberBoxes;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (m_surface.text(boxes[i]) != std::to_string(picked[i])) {
                fail(failure, std::string(controlName(boxes[i])) + " does not show the pick");
            }
        }
    }

    // Five main matches win in Tindra; Vantor also needs the Mega. A jackpot stops the timer and
    // beeps three times in Vantor and once in Tindra; any other ticket must leave the timer
    // running and make no beep.
    const bool jackpot = matches == 5 && (!vantor || mega);
    if (jackpot) {
        m_jackpotSeen = true;
        ++m_jackpots;
        if (m_surface.timerEnabled) {
            fail(failure, "the timer runs on after the jackpot");
        }
        expectEqual(failure, "beeps", m_surface.beeps, vantor ? 3 : 1);
        if (vantor && m_surface.caption(Label::lbl5PlusMega) != vantor::kJackpotMessage) {
            fail(failure, "no jackpot message");
        }
    } else {
        expectEqual(failure, "beeps", m_surface.beeps, 0);
        if (!m_surface.timerEnabled) {
            fail(failure, "the timer stopped without a jackpot");
        }
    }

    if (const auto perWeek = knownTicketsPerWeek(m_perWeekAtTick)) {
        expectEqual(failure, "tickets per week", m_sim.ticketsPerWeek, *perWeek);
    }
    if (m_perWeekAtTick.empty() && m_surface.text(TextBox::txtText8) != "1") {
        fail(failure, "an empty txtText8 was not set to 1");
    }
}

// Only the commands listed have a check; Quick Pick Every Game is held to the shared checks in
// check() alone.
void CommandPlayer::checkCommand(std::string& failure) const
{
    const bool vantor = m_game == Game::Vantor;
    switch (m_lastCommand) {
    case Command::PlayToWin:
    case Command::QuickPick:
        if (!m_surface.timerEnabled) {
            fail(failure, "the timer is off after starting");
        }
        break;
    case Command::Clear:
        if (m_surface.timerEnabled) {
            fail(failure, "the timer runs on after Clear");
        }
        break;
    case Command::PlayOwnNumbers:
        for (const std::string& message : m_surface.messages) {
            const bool known = vantor ? message == messages::kVantorFirst ||
                                            message == messages::kVantorSecond ||
                                            message == messages::kVantorThird ||
                                            message == messages::kVantorMega
                                      : message == messages::kTindra;
            if (!known) {
                fail(failure, "an unknown message: " + message);
            }
        }
        break;
    case Command::Pause:
        // A pauseCounter of 1 means the timer must be off and 2 means on; other values go
        // unchecked.
        if ((m_sim.pauseCounter == 1 && m_surface.timerEnabled) ||
            (m_sim.pauseCounter == 2 && !m_surface.timerEnabled)) {
            fail(failure, "Pause did not toggle the timer");
        }
        break;
    case Command::QuickPickEveryGame:
        break;
    }
}

void CommandPlayer::checkFigures(std::string& failure) const
{
    const bool vantor = m_game == Game::Vantor;
    std::vector<TextBox> figureBoxes{TextBox::txtText1,   TextBox::txtText2, TextBox::txtText3,
                                     TextBox::txtText4,   TextBox::txtText5, TextBox::txtCost,
                                     TextBox::txtyears,   TextBox::txtWeeks, TextBox::txtTotalwon,
                                     TextBox::txtTotalGames};
    figureBoxes.push_back(vantor ? TextBox::txtBonusTot : TextBox::txtText7);
    // m_ticksSinceClear starts at 0, so all figure boxes must be empty both at the start and right
    // after Clear.
    if (m_ticksSinceClear == 0) {
        for (const TextBox box : figureBoxes) {
            if (!m_surface.text(box).empty()) {
                fail(failure, std::string(controlName(box)) + " shows a figure before any ticket");
            }
        }
        return;
    }

    // The totals follow from the tickets counted here and the prize table.
    expectEqual(failure, "tickets played", m_sim.ticketsPlayed, m_ticksSinceClear);
    std::int64_t won = 0;
    std::int64_t megaTally = 0;
    // Tally 0 has no box, so it is left unchecked. Example in Vantor: one ticket with 3 matches
    // and the Mega plus two with 1 match and the Mega give won = 46 + 2 × 1 = 48 and megaTally =
    // 3.
    for (std::size_t n = 0; n <= 5; ++n) {
        if (n >= 1) {
            expectEqual(failure, "a tally", m_sim.tally[n], m_outcomes[n][0] + m_outcomes[n][1]);
        }
        for (std::size_t m = 0; m < 2; ++m) {
            won += m_outcomes[n][m] * (vantor ? kVantorPrizes[n][m] : kTindraPrizes[n]);
        }
        megaTally += m_outcomes[n][1];
    }
    expectEqual(failure, "winnings", m_sim.totalWon, won);
    expectEqual(failure, "the Mega tally", m_sim.megaTally, megaTally);
    // A found Mega number gives a dollar back on top of the winnings; a Tindra replay is a
    // free ticket, and Tindra's cost leaves the winnings out.
    const std::int64_t cost = vantor ? m_sim.ticketsPlayed - won - megaTally
                                     : m_sim.ticketsPlayed - m_sim.tally[2];

    // The shown text must pass shownInteger, so "08" or "1,000" fail even when the value agrees.
    const auto expectShown = [&](TextBox box, std::int64_t value) {
        const auto shown = shownInteger(m_surface.text(box));
        if (!shown || *shown != value) {
            fail(failure, std::string(controlName(box)) + " shows " + quoted(m_surface.text(box)) +
                              ", expected " + std::to_string(value));
        }
    };
    expectShown(TextBox::txtTotalGames, m_sim.ticketsPlayed);
    for (std::size_t n = 1; n <= 5; ++n) {
        expectShown(kTallyBoxes[n - 1], m_sim.tally[n]);
    }
    expectShown(vantor ? TextBox::txtBonusTot : TextBox::txtText7,
                vantor ? megaTally : m_sim.tally[2]);
    expectShown(TextBox::txtTotalwon, won);
    expectShown(TextBox::txtCost, cost);

    // Weeks and years follow the tickets a week that the last ticket read.
    const std::int64_t divisor = m_sim.ticketsPerWeek == 0 ? 1 : m_sim.ticketsPerWeek;
    expectEqual(failure, "weeks", m_sim.weeks, m_sim.ticketsPlayed / divisor);
    expectShown(TextBox::txtWeeks, m_sim.weeks);
    // Below a year the box must read 0: 26 weeks expect 0 and 78 weeks expect 1.5. strtod must use
    // up the whole text, and the tolerance is relative but never under 1e-6.
    const double years = static_cast<double>(m_sim.weeks) / 52.0;
    const std::string& shownYears = m_surface.text(TextBox::txtyears);
    char* end = nullptr;
    const double readYears = std::strtod(shownYears.c_str(), &end);
    const bool readWhole = !shownYears.empty() && end == shownYears.c_str() + shownYears.size();
    const double expectedYears = years < 1.0 ? 0.0 : years;
    if (!readWhole || std::fabs(readYears - expectedYears) > 1e-6 * std::max(1.0, expectedYears)) {
        fail(failure, "txtyears shows " + quoted(shownYears) + " for " +
                          std::to_string(m_sim.weeks) + " weeks");
    }
    // In Tindra both boxes show tally[2], so their texts must match exactly, not just their
    // values.
    if (!vantor && m_surface.text(TextBox::txtText2) != m_surface.text(TextBox::txtText7)) {
        fail(failure, "txtText2 and txtText7 differ");
    }
}
