/*
 * Writes and reads the CSV of a file game's players: a header, then for each shard a "#" run line,
 * the game file echoed as "#|" lines, and one row per player. readGameCsv walks the lines in order
 * and keeps its state in a few locals: the first run line fixes the run, every later run line must
 * match it up to ",first=", and the game block is closed (parsed and checked against the digest,
 * or compared with the first block) when the next row or run line arrives. Each row is checked
 * against the game and setup, so every figure must be the one the tickets imply. gameDigest hashes
 * the game text with line ends normalised, so CRLF and LF copies agree.
 */
#include "game_csv.h"

#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "csv_lines.h"
#include "game_file.h"
#include "weeks.h"
#include "words.h"

namespace {

// Every message carries the file's line number, filled into the translated "line %1: %2".
std::runtime_error fault(std::int64_t line, const std::string& what)
{
    return std::runtime_error(filled(words("Csv", "line %1: %2"), {std::to_string(line), what}));
}

// Empty parts are kept, so there is always one part more than separators: "a,,b" gives three parts
// and "" gives one empty part.
std::vector<std::string_view> split(std::string_view text, char by)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(by, start);
        // When no separator is left, at is npos and substr takes the rest of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// A whole number from `low` to `high`, digits only (a '-' first where low allows).
std::int64_t integer(std::int64_t line, std::string_view field, std::string_view name,
                     std::int64_t low, std::int64_t high = std::numeric_limits<std::int64_t>::max())
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be consumed, so "12x" or "" fails; the empty check comes first because
    // front() is read after it. A '-' is refused when low is 0 or more, so "-0" fails there.
    const bool whole = !field.empty() && error == std::errc{} &&
                       end == field.data() + field.size() && (field.front() != '-' || low < 0) &&
                       field.front() != '+';
    if (!whole || value < low || value > high) {
        throw fault(line, filled(words("Csv", "%1 is not a whole number from %2 to %3"),
                                 {name, std::to_string(low), std::to_string(high)}));
    }
    return value;
}

std::string numbersText(const std::vector<Number>& numbers)
{
    std::string text;
    for (const Number n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    return text;
}

// An empty text gives no numbers; otherwise each space-separated part must be 1 to
// kMaxDrumNumbers, so a doubled space makes an empty part and throws.
std::vector<Number> numbersOf(std::int64_t line, std::string_view text)
{
    std::vector<Number> numbers;
    if (text.empty()) {
        return numbers;
    }
    for (const std::string_view part : split(text, ' ')) {
        numbers.push_back(static_cast<Number>(integer(line, part, "a number", 1, kMaxDrumNumbers)));
    }
    return numbers;
}

std::string ownText(const GameTicket& ticket)
{
    // The main numbers, then "+" and the second ones only when there are any: "3 14 27+9".
    return numbersText(ticket.main) +
           (ticket.second.empty() ? "" : "+" + numbersText(ticket.second));
}

// The run's line without its players: what every shard of one run says alike.
std::string runText(const GameCsvRun& run)
{
    const GamePlayersSetup& setup = run.setup;
    // The keys and their order must be those runLineOf expects in kKeys; numbers stays empty
    // unless the way is OwnNumbers.
    return "#digest=" + gameDigest(run.gameText) + ",way=" + std::string(wayName(setup.run.way)) +
           ",per_week=" + std::to_string(setup.ticketsAWeek) +
           ",seed=" + std::to_string(setup.run.seed) +
           ",horizon=" + std::string(horizonName(setup.run.horizon.kind)) +
           ",amount=" + std::to_string(setup.run.horizon.amount) +
           ",numbers=" + (setup.run.way == WayOfPlay::OwnNumbers ? ownText(setup.own) : "");
}

// The run as the shards' merge compares runs: the game by its name and digest, and its own
// numbers, so that a message about two runs says which file holds which.
PlayersCsvRun mergedRun(const GameCsvRun& run)
{
    const GamePlayersSetup& setup = run.setup;
    std::string game = run.game.name + " [digest " + gameDigest(run.gameText) + "]";
    if (setup.run.way == WayOfPlay::OwnNumbers) {
        game += " numbers " + ownText(setup.own);
    }
    return {game, setup.run.way, setup.ticketsAWeek, setup.run.seed, setup.run.horizon};
}

// What a "#" line says: the run, and the players that follow.
struct RunLine {
    std::string run;  // the line without its players
    GamePlayersSetup setup;
    std::string digest;
    PlayersCsvRange range;
};

RunLine runLineOf(std::int64_t line, std::string_view text)
{
    static constexpr std::string_view kKeys[] = {"digest",  "way",    "per_week", "seed",
                                                 "horizon", "amount", "numbers",  "first",
                                                 "players", "of"};
    // substr(1) drops the "#". The split is at every comma, so no value may hold one; numbers are
    // separated by spaces for that reason.
    const std::vector<std::string_view> fields = split(text.substr(1), ',');
    if (fields.size() != std::size(kKeys)) {
        throw fault(line,
                    filled(words("Csv", "not a run's line: %1 fields wanted, not %2"),
                           {std::to_string(std::size(kKeys)), std::to_string(fields.size())}));
    }
    std::map<std::string_view, std::string_view> values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t equals = fields[i].find('=');
        // A field is split at its first '=', so a value may itself hold '='.
        if (fields[i].substr(0, equals) != kKeys[i] || equals == std::string_view::npos) {
            throw fault(line, filled(words("Csv", "not a run's line: field %1 is not %2="),
                                     {std::to_string(i + 1), kKeys[i]}));
        }
        values[kKeys[i]] = fields[i].substr(equals + 1);
    }
    RunLine run;
    run.digest = values["digest"];
    // Lowercase only, exactly as gameDigest writes it.
    if (run.digest.size() != 16 ||
        run.digest.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw fault(line, words("Csv", "the digest is not 16 hex digits"));
    }
    const auto way = wayNamed(values["way"]);
    const auto horizon = horizonNamed(values["horizon"]);
    if (!way || !horizon) {
        throw fault(line, words("Csv", "no such way of play or horizon"));
    }
    run.setup.run.way = *way;
    run.setup.ticketsAWeek =
        integer(line, values["per_week"], "per_week", 1, std::numeric_limits<std::int32_t>::max());
    std::uint64_t seed = 0;
    const std::string_view seedText = values["seed"];
    // The seed is read unsigned, so a '-' makes from_chars fail and the line is refused.
    const auto [end, error] =
        std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (seedText.empty() || error != std::errc{} || end != seedText.data() + seedText.size()) {
        throw fault(line, words("Csv", "seed is not a whole number of 64 bits"));
    }
    run.setup.run.seed = seed;
    run.setup.run.horizon = {*horizon, integer(line, values["amount"], "amount", 0)};
    const std::string_view numbers = values["numbers"];
    // Without a '+', substr(0, npos) takes the whole text as the main numbers and second stays
    // empty.
    const std::size_t plus = numbers.find('+');
    run.setup.own.main = numbersOf(line, numbers.substr(0, plus));
    if (plus != std::string_view::npos) {
        run.setup.own.second = numbersOf(line, numbers.substr(plus + 1));
    }
    run.range.first = integer(line, values["first"], "first", 0);
    run.range.players = integer(line, values["players"], "players", 0);
    run.range.runPlayers = integer(line, values["of"], "of", 0);
    // first + players is tested for overflow before it is added; an "of" of 0 leaves the range
    // unbounded.
    if (run.range.first > std::numeric_limits<std::int64_t>::max() - run.range.players ||
        (run.range.runPlayers > 0 && run.range.first + run.range.players > run.range.runPlayers)) {
        throw fault(line, words("Csv", "the players are not within the run's"));
    }
    // The part before ",first=" is what runText writes, so shards of one run compare equal while
    // their ranges differ.
    run.run = std::string(text.substr(0, text.find(",first=")));
    return run;
}

// One row checked against the game and its run: every figure as the tickets make it.
GamePlayerResult rowOf(std::int64_t line, std::string_view text, const GameCsvRun& run,
                       std::int64_t player)
{
    const std::vector<std::string_view> fields = split(text, ',');
    if (fields.size() != 9) {
        throw fault(line, filled(words("Csv", "a row has 9 fields, not %1"),
                                 {std::to_string(fields.size())}));
    }
    const LotteryGame& game = run.game;
    GamePlayerResult result;
    GamePlayTotals& totals = result.totals;
    // Low and high are both the player expected next, so a row must carry exactly that number.
    result.player = integer(line, fields[0], "game_player", player, player);
    totals.tickets = integer(line, fields[1], "tickets", 1);
    // Weeks are not free: they must equal weeksOf(tickets, per_week).
    result.weeks =
        integer(line, fields[2], "weeks", weeksOf(totals.tickets, run.setup.ticketsAWeek),
                weeksOf(totals.tickets, run.setup.ticketsAWeek));
    totals.draws = integer(line, fields[3], "draws", 1, totals.tickets);
    std::int64_t spent = 0;
    // spentCents must be exactly tickets times the price, with the product checked for overflow
    // first.
    if (__builtin_mul_overflow(totals.tickets, game.priceCents, &spent)) {
        throw fault(line, words("Csv", "the tickets cost more than 64 bits count"));
    }
    totals.spentCents = integer(line, fields[4], "spent_cents", spent, spent);
    // The ninth field holds one count per tier, space separated, in the game's tier order.
    const std::vector<std::string_view> counts = split(fields[8], ' ');
    if (counts.size() != game.tiers.size()) {
        throw fault(line,
                    filled(words("Csv", "tier_counts holds %1 counts, not %2"),
                           {std::to_string(game.tiers.size()), std::to_string(counts.size())}));
    }
    std::int64_t won = 0;
    std::int64_t paid = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::int64_t count = integer(line, counts[i], "a tier count", 0, totals.tickets);
        totals.tierCounts.push_back(count);
        std::int64_t prize = 0;
        // won sums count times the tier's prize and paid sums the counts, each step checked so a
        // large file cannot wrap.
        if (__builtin_mul_overflow(count, game.tiers[i].cents, &prize) ||
            __builtin_add_overflow(won, prize, &won) ||
            __builtin_add_overflow(paid, count, &paid)) {
            throw fault(line, words("Csv", "the prizes pass 64 bits"));
        }
        if (game.tiers[i].jackpot) {
            totals.jackpots += count;
        }
    }
    // A ticket wins at most one tier, so the counts together cannot pass the tickets.
    if (paid > totals.tickets) {
        throw fault(line, words("Csv", "more tickets won a prize than were played"));
    }
    totals.wonCents = integer(line, fields[5], "won_cents", won, won);
    // Net and jackpots are only checked, not stored: both follow from the figures already read.
    integer(line, fields[6], "net_cents", spent - won, spent - won);
    integer(line, fields[7], "jackpots", totals.jackpots, totals.jackpots);
    const auto horizon = gameHorizonTickets(game, run.setup);
    // With a ticket horizon the tickets must reach it exactly; without one the player played until
    // the jackpot, so exactly one jackpot was won.
    if (horizon ? totals.tickets != *horizon : totals.jackpots != 1) {
        throw fault(line, horizon ? filled(words("Csv", "the tickets are not the horizon's %1"),
                                           {std::to_string(*horizon)})
                                  : words("Csv", "a player played to the jackpot won it once"));
    }
    return result;
}

}  // namespace

// FNV-1a over 64 bits, with its usual offset basis and prime, over the bytes taken as unsigned.
std::uint64_t fnv1a64(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::string gameDigest(std::string_view gameText)
{
    // Each line loses a trailing '\r' and ends in '\n': "a\r\nb\n" splits into "a\r", "b", "" and
    // builds "a\nb\n\n", and the pop below leaves "a\nb\n". "a\nb" also builds "a\nb\n", so a
    // missing final newline hashes alike.
    std::string lines;
    for (std::string_view line : split(gameText, '\n')) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines += line;
        lines += '\n';
    }
    if (gameText.ends_with('\n')) {
        lines.pop_back();  // the last line's end is already there
    }
    const std::uint64_t hash = fnv1a64(lines);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digest(16, '0');
    // Sixteen hex digits, the top nibble first, so the digest always has the length runLineOf
    // demands.
    for (int i = 0; i < 16; ++i) {
        digest[static_cast<std::size_t>(i)] = kHex[(hash >> (60 - 4 * i)) & 0xf];
    }
    return digest;
}

std::string gameCsvHeader(const GameCsvRun& run, const PlayersCsvRange& range)
{
    std::string text = std::string(kGameCsvHeader) + "\n" + runText(run) +
                       ",first=" + std::to_string(range.first) +
                       ",players=" + std::to_string(range.players) +
                       ",of=" + std::to_string(range.runPlayers) + "\n";
    // The empty part after a final newline is dropped, so no blank "#|" line is written;
    // readGameCsv then puts back a '\n' after every line, and the block it rebuilds has the same
    // digest as gameText.
    std::vector<std::string_view> lines = split(run.gameText, '\n');
    if (run.gameText.ends_with('\n')) {
        lines.pop_back();
    }
    for (std::string_view line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        text += "#|" + std::string(line) + "\n";
    }
    return text;
}

void appendGameCsvRow(std::string& out, const GamePlayerResult& result)
{
    const GamePlayTotals& totals = result.totals;
    // The eight figures in rowOf's field order, net derived here, then the tier counts as the
    // ninth field.
    for (const std::int64_t figure :
         {result.player, totals.tickets, result.weeks, totals.draws, totals.spentCents,
          totals.wonCents, totals.spentCents - totals.wonCents, totals.jackpots}) {
        out += std::to_string(figure);
        out += ',';
    }
    for (std::size_t i = 0; i < totals.tierCounts.size(); ++i) {
        out += (i == 0 ? "" : " ") + std::to_string(totals.tierCounts[i]);
    }
    out += '\n';
}

bool isGameCsvHeader(std::string_view line)
{
    // A UTF-8 byte order mark and a trailing '\r' are ignored here.
    if (line.starts_with("\xEF\xBB\xBF")) {
        line.remove_prefix(3);
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line == kGameCsvHeader;
}

GameCsv readGameCsv(std::istream& in, const std::atomic<bool>* stop)
{
    LineReader lines(in, stop);
    const auto header = lines.next();
    if (!header || *header != kGameCsvHeader) {
        throw fault(1, words("Csv", "not the header of a file game's players"));
    }
    GameCsv csv;
    std::optional<RunLine> first;  // the file's first run line, which every other must match
    std::string firstRunText;
    std::string blockText;  // the "#|" lines under the last run line
    bool gameRead = false;
    std::int64_t nextPlayer = 0;
    std::int64_t rangeEnd = 0;
    std::int64_t rangeLine = 0;
    bool ended = false;      // an empty line was read: only more of them may follow
    bool blockOpen = false;  // "#|" lines may follow: no row since the run's line
    std::int64_t firstLine = 0;
    // Runs at the first row or the next run line after a run line, and only once per block. The
    // first block is parsed and checked against the run line's digest. Each later block must equal
    // the first block's text exactly.
    const auto closeBlock = [&](std::int64_t line) {
        if (!blockOpen) {
            return;
        }
        blockOpen = false;
        if (gameRead) {
            if (blockText != csv.run.gameText) {
                throw fault(line, filled(words("Csv", "another game file than line %1's run"),
                                         {std::to_string(firstLine)}));
            }
            return;
        }
        const GameRead read = parseGameText(blockText, "game");
        if (!read.game) {
            throw fault(
                line, filled(words("Csv", "the game file in it is not a game: %1"), {read.error}));
        }
        // first is set here, because blockOpen is only set after a run line has been read.
        if (gameDigest(blockText) != first->digest) {
            throw fault(line,
                        filled(words("Csv", "the game file's digest is not %1"), {first->digest}));
        }
        csv.run.gameText = blockText;
        csv.run.game = *read.game;
        csv.run.setup = first->setup;
        if (const auto problem = gameSetupProblem(csv.run.game, csv.run.setup)) {
            // A game and setup that do not fit together are charged to the run line.
            throw fault(rangeLine, *problem);
        }
        csv.players.run = mergedRun(csv.run);
        csv.players.horizonColumns = first->setup.run.horizon.kind != HorizonKind::Jackpot;
        gameRead = true;
    };
    // Every player from first to first + players - 1 of the last run line needs a row; while
    // rangeLine is 0 there is no range yet to check.
    const auto closeRange = [&](std::int64_t line) {
        if (rangeLine != 0 && nextPlayer != rangeEnd) {
            throw fault(line, filled(words("Csv", "players %1 to %2 of line %3 are missing"),
                                     {std::to_string(nextPlayer), std::to_string(rangeEnd - 1),
                                      std::to_string(rangeLine)}));
        }
    };
    while (const auto next = lines.next()) {
        const std::int64_t number = lines.number();
        const std::string_view line = *next;
        // Empty lines are only accepted at the end: any later non-empty line throws.
        if (line.empty()) {
            ended = true;
            continue;
        }
        if (ended) {
            throw fault(number, words("Csv", "a line after an empty one"));
        }
        // Tested before '#', which "#|" also starts with.
        if (line.starts_with("#|")) {
            if (!blockOpen) {
                throw fault(number, words("Csv", "a game file's line away from a run's line"));
            }
            blockText += std::string(line.substr(2)) + "\n";
            continue;
        }
        if (line.starts_with('#')) {
            closeBlock(number);
            closeRange(number);
            RunLine run = runLineOf(number, line);
            if (!first) {
                first = run;
                firstRunText = run.run;
                firstLine = number;
            } else if (run.run != firstRunText) {
                throw fault(number, filled(words("Csv", "another run than line %1's"),
                                           {std::to_string(firstLine)}));
            }
            blockOpen = true;
            csv.players.ranges.push_back(run.range);
            csv.players.described = true;
            nextPlayer = run.range.first;
            rangeEnd = run.range.first + run.range.players;
            rangeLine = number;
            blockText.clear();
            continue;
        }
        if (rangeLine == 0) {
            throw fault(number, words("Csv", "a player's row before the run's line"));
        }
        closeBlock(number);
        // Rows past the range's end are refused, so a range of 0 players allows no rows.
        if (nextPlayer >= rangeEnd) {
            throw fault(number, filled(words("Csv", "more players than line %1 says"),
                                       {std::to_string(rangeLine)}));
        }
        // nextPlayer++ hands rowOf the number this row must carry and moves on to the next.
        GamePlayerResult result = rowOf(number, line, csv.run, nextPlayer++);
        csv.players.rows.push_back(playerResultOf(result));
        csv.results.push_back(std::move(result));
    }
    // The last block and range are closed here as well, because the end of the file ends them.
    closeBlock(lines.number());
    closeRange(lines.number());
    if (!first) {
        throw fault(lines.number(), words("Csv", "no run's line"));
    }
    return csv;
}
