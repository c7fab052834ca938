/*
 * Writes players' results as CSV and reads such files back with checks. Each column is a `Column`
 * holding a name and two captureless function pointers, one to write a field and one to read it
 * back. `columnsFor` builds the column list for a game shape (with or without the Mega element)
 * and for a run played to the jackpot or for a horizon. The header text alone tells which of these
 * four lists a file uses. While reading, `readPlayersCsv` sends "#" lines and rows to
 * `FileChecks`, which keeps one run across the file and keeps each range's players in order. A
 * `LineFault` carries a line number until it is rethrown as a `std::runtime_error` that begins
 * "line N:".
 */
#include "players_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "conversions.h"
#include "csv_lines.h"
#include "players_law.h"
#include "weeks.h"
#include "words.h"

namespace {

// A fixed table that pairs each value of an enum with the one name files and the command line use
// for it.
template <typename Kind, std::size_t N>
using Names = std::array<std::pair<Kind, std::string_view>, N>;

// How the command line and files name each way of play and each horizon.
constexpr Names<WayOfPlay, 3> kWayNames{{{WayOfPlay::QuickPick, "quick-pick"},
                                         {WayOfPlay::EveryGame, "every-game"},
                                         {WayOfPlay::OwnNumbers, "own"}}};
constexpr Names<HorizonKind, 5> kHorizonNames{{{HorizonKind::Jackpot, "jackpot"},
                                               {HorizonKind::Tickets, "tickets"},
                                               {HorizonKind::Weeks, "weeks"},
                                               {HorizonKind::Years, "years"},
                                               {HorizonKind::Budget, "budget"}}};

// Finds a kind's name by a linear search of the table; a kind the table lacks gives an empty view.
template <typename Kind, std::size_t N>
std::string_view nameIn(const Names<Kind, N>& names, Kind kind)
{
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const auto& entry) { return entry.first == kind; });
    return named != names.end() ? named->second : std::string_view{};
}

// The reverse search, by exact and case-sensitive text: "Quick-Pick" or " own" find nothing and
// give nullopt.
template <typename Kind, std::size_t N>
std::optional<Kind> kindIn(const Names<Kind, N>& names, std::string_view name)
{
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const auto& entry) { return entry.second == name; });
    return named != names.end() ? std::optional<Kind>(named->first) : std::nullopt;
}

// Succeeds only when `from_chars` takes the whole text. "12x" stops at the x and fails even though
// `value` already holds 12. Out-of-range text such as a 20-digit number fails as well, and so does
// empty text. `from_chars` also refuses a leading '+' or leading spaces.
template <typename T>
bool parsed(std::string_view text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Every integer field and every "#" line count goes through this single writer, so whatever the
// readers parse has the same form.
void appendInteger(std::string& out, std::int64_t value)
{
    out += FigureText(value).view();
}

// One column: its name, and how a row's field is written and read back. `index` picks the
// number or tally of a numbered column.
struct Column {
    // The name is both the header word and the key on a "#" line.
    std::string name;
    // Plain function pointers rather than `std::function`, so the lambdas given here must be
    // captureless. Anything a column needs has to come in as a template argument or as `index`.
    void (*write)(std::string& out, const PlayersCsvRun& run, const PlayerResult& r, int index);
    // Returns false when the field does not parse or falls outside the column's range; the caller
    // then reports "bad <name>".
    bool (*read)(std::string_view field, PlayersCsvRun& run, PlayerResult& r, int index);
    // Handed back to `write` and `read` because they cannot capture it: the element of `numbers`
    // or the slot of `tally`.
    int index = 0;
};

// A count no run makes negative: players, tickets, money spent or won, tallies, jackpots.
constexpr std::int64_t kCount = 0;
// Weeks are negative at a negative number of tickets a week, as the game counts them; net
// money is negative for a player ahead.
constexpr std::int64_t kAny = std::numeric_limits<std::int64_t>::min();

// The member pointer and the lower bound are template arguments, so each instance gets its own
// captureless lambdas. With the default bound, a "tickets" field of "-3" parses but is rejected.
template <auto Member, std::int64_t kLow = kCount>
Column integerColumn(std::string name)
{
    return {std::move(name),
            [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int) {
                // `r.*Member` reads through the pointer-to-member that the template argument
                // names.
                appendInteger(out, r.*Member);
            },
            [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int) {
                return parsed(field, r.*Member) && r.*Member >= kLow;
            }};
}

// The same as `integerColumn`, but the member lives in the result's `Money`.
template <auto Member, std::int64_t kLow = kCount>
Column moneyColumn(std::string name)
{
    return {std::move(name),
            [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int) {
                appendInteger(out, r.money.*Member);
            },
            [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int) {
                return parsed(field, r.money.*Member) && r.money.*Member >= kLow;
            }};
}

// The ticket's numbers: n1 to n5, and Vantor's Mega number.
void addNumberColumns(std::vector<Column>& columns, std::size_t elements)
{
    // Numbers are parsed without a range check here; `index` picks the element of `numbers` to
    // fill.
    const auto number = [](std::string name, int index) {
        return Column{std::move(name),
                      [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int i) {
                          appendInteger(out, r.numbers[static_cast<std::size_t>(i)]);
                      },
                      [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int i) {
                          return parsed(field, r.numbers[static_cast<std::size_t>(i)]);
                      },
                      index};
    };
    // Main elements get n1, n2, … up to `kMegaElement` of them. A layout with more elements puts
    // the one at `kMegaElement` under the name "mega" instead of n6.
    for (int i = 0; i < static_cast<int>(std::min<std::size_t>(elements, kMegaElement)); ++i) {
        columns.push_back(number("n" + std::to_string(i + 1), i));
    }
    if (elements > kMegaElement) {
        columns.push_back(number("mega", static_cast<int>(kMegaElement)));
    }
}

// What a player's run came to: tickets, time, money, tallies, and for a horizon its jackpots.
void addFigureColumns(std::vector<Column>& columns, std::size_t elements, bool horizon)
{
    columns.push_back(integerColumn<&PlayerResult::tickets>("tickets"));
    // With `kAny` as the bound, every parsed value passes, negative weeks included.
    columns.push_back(integerColumn<&PlayerResult::weeks, kAny>("weeks"));
    columns.push_back({"years",
                       [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int) {
                           out += FigureText(r.years).view();
                       },
                       [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int) {
                           // `from_chars` accepts "inf" and "nan" for a float, hence the
                           // finiteness check before the sign test.
                           return parsed(field, r.years) && std::isfinite(r.years) && r.years >= 0;
                       }});
    columns.push_back(moneyColumn<&Money::spent>("spent"));
    columns.push_back(moneyColumn<&Money::won>("won"));
    columns.push_back(moneyColumn<&Money::net, kAny>("net"));
    // Column tallyN carries index N, so it reads and writes `tally[N]`, in line with the header's
    // "tally[n]: tickets with n matches" meaning. `tally[0]` has no column.
    for (int n = 1; n <= kMaxMainMatches; ++n) {
        columns.push_back({"tally" + std::to_string(n),
                           [](std::string& out, const PlayersCsvRun&, const PlayerResult& r,
                              int i) { appendInteger(out, r.tally[static_cast<std::size_t>(i)]); },
                           [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int i) {
                               const auto at = static_cast<std::size_t>(i);
                               return parsed(field, r.tally[at]) && r.tally[at] >= 0;
                           },
                           n});
    }
    // Only the shape with the Mega element has a mega tally.
    if (elements > kMegaElement) {
        columns.push_back(integerColumn<&PlayerResult::megaTally>("mega_tally"));
    }
    // A run to the jackpot has no jackpots column: each of its players won exactly one, and
    // `readRow` fills that in.
    if (horizon) {
        columns.push_back(integerColumn<&PlayerResult::jackpots>("jackpots"));
    }
}

// What every row of a run shares: the game, the way of play, the tickets a week and the seed.
void addRunColumns(std::vector<Column>& columns)
{
    // The field is stored before it is judged. A name other than the two checked fails the row,
    // and the stored text is dropped with the row.
    columns.push_back({"game",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           out += run.game;
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           run.game = field;
                           return field == "vantor" || field == "tindra";
                       }});
    columns.push_back({"way",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           out += wayName(run.way);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           // An unknown name still leaves a valid enum value behind, but the false
                           // result rejects the line.
                           const auto way = wayNamed(field);
                           run.way = way.value_or(WayOfPlay::QuickPick);
                           return way.has_value();
                       }});
    // Written through `playersCsvTicketsPerWeek`, so 0 goes out as 1, the value a run of one
    // ticket a week compares equal to.
    columns.push_back({"tickets_per_week",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           appendInteger(out, playersCsvTicketsPerWeek(run.ticketsPerWeek));
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           // Parsing into 32 bits rejects any figure too big for the box. Negative
                           // figures parse and pass.
                           std::int32_t perWeek = 0;  // as the box reads it: 32 bits
                           const bool ok = parsed(field, perWeek);
                           // Files of earlier versions say 0 for a week played as one ticket.
                           run.ticketsPerWeek = playersCsvTicketsPerWeek(perWeek);
                           return ok;
                       }});
    // The seed is written with `std::to_string` and read back into whatever type `run.seed` has,
    // so the field must fit that type.
    columns.push_back({"seed",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           out += std::to_string(run.seed);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           return parsed(field, run.seed);
                       }});
}

// How long each player played, in a file of a run played for a horizon.
void addHorizonColumns(std::vector<Column>& columns)
{
    // These columns exist only for a horizon run, so "jackpot" here is rejected like an unknown
    // name, and the fallback kind is never kept.
    columns.push_back({"horizon",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           out += horizonName(run.horizon.kind);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           const auto kind = horizonNamed(field);
                           run.horizon.kind = kind.value_or(HorizonKind::Jackpot);
                           // The horizon columns are those of a run played for one.
                           return kind.has_value() && *kind != HorizonKind::Jackpot;
                       }});
    // Matches `horizonProblem`'s rule that every horizon plays at least 1.
    columns.push_back({"horizon_amount",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           appendInteger(out, run.horizon.amount);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           return parsed(field, run.horizon.amount) && run.horizon.amount >= 1;
                       }});
}

// A file's columns: those of every run, and for a run played for a horizon its players'
// jackpots and the horizon.
std::vector<Column> columnsFor(std::size_t elements, bool horizon)
{
    // The order matters beyond the header. `runColumns` takes everything from "game" to the end as
    // the run's columns, so the run and horizon columns must stay last.
    std::vector<Column> columns{integerColumn<&PlayerResult::player>("player")};
    addNumberColumns(columns, elements);
    addFigureColumns(columns, elements, horizon);
    addRunColumns(columns);
    if (horizon) {
        addHorizonColumns(columns);
    }
    return columns;
}

// Names are joined with commas and nothing is quoted; no column name holds a comma.
std::string headerOf(const std::vector<Column>& columns)
{
    std::string header;
    for (const Column& column : columns) {
        header += (header.empty() ? "" : ",") + column.name;
    }
    return header;
}

}  // namespace

// Thin wrappers over the name tables, shared by the CSV columns and the command line.
std::string_view wayName(WayOfPlay way)
{
    return nameIn(kWayNames, way);
}

std::optional<WayOfPlay> wayNamed(std::string_view name)
{
    return kindIn(kWayNames, name);
}

std::string_view horizonName(HorizonKind kind)
{
    return nameIn(kHorizonNames, kind);
}

std::optional<HorizonKind> horizonNamed(std::string_view name)
{
    return kindIn(kHorizonNames, name);
}

// The bare header line, without a "#" line. Any horizon other than the jackpot selects the columns
// with the horizon and jackpots fields.
std::string playersCsvHeader(std::size_t elements, HorizonKind horizon)
{
    return headerOf(columnsFor(elements, horizon != HorizonKind::Jackpot)) + '\n';
}

// Static initialisation builds the four column lists once, and C++ makes that initialisation
// happen once even under concurrent first calls. The first index picks the game shape, the second
// whether the run has a horizon. A Mega game played for weeks, for example, uses `kColumns[1][1]`.
void appendPlayersCsvRow(std::string& out, std::size_t elements, const PlayersCsvRun& run,
                         const PlayerResult& result)
{
    // Built once a game shape: a row is written for every player of a run.
    static const std::vector<Column> kColumns[2][2] = {
        {columnsFor(kMegaElement, false), columnsFor(kMegaElement, true)},
        {columnsFor(kMaxElements, false), columnsFor(kMaxElements, true)}};
    // Commas go between fields only, so the row ends with the last field and then a newline.
    bool first = true;
    for (const Column& column : kColumns[elements > kMegaElement ? 1 : 0]
                                        [run.horizon.kind != HorizonKind::Jackpot ? 1 : 0]) {
        if (!first) {
            out += ',';
        }
        first = false;
        // Every row also repeats the run's columns, which is why the readers compare each row's
        // run with the file's.
        column.write(out, run, result, column.index);
    }
    out += '\n';
}

namespace {

// A line that is not what a writer writes: its number, and why.
struct LineFault : std::runtime_error {
    // Thrown inside `readPlayersCsv`'s loop and caught there, where `line` becomes the "line N:"
    // prefix.
    LineFault(std::int64_t number, const std::string& what) : std::runtime_error(what), line(number)
    {
    }
    std::int64_t line;
};

// The columns that name the run, repeated on every row and on each "#" line.
std::vector<Column> runColumns(const std::vector<Column>& columns)
{
    // Relies on `columnsFor` placing "game" first among the run columns and nothing but run or
    // horizon columns after it.
    const auto game = std::find_if(columns.begin(), columns.end(),
                                   [](const Column& c) { return c.name == "game"; });
    return {game, columns.end()};
}

std::vector<Column> columnsOfHeader(std::string_view header, PlayersCsv& file)
{
    for (const std::size_t elements : {kMegaElement, kMaxElements}) {
        for (const bool horizon : {false, true}) {
            std::vector<Column> columns = columnsFor(elements, horizon);
            if (header == headerOf(columns)) {
                file.elements = elements;
                file.horizonColumns = horizon;
                return columns;
            }
        }
    }
    throw std::runtime_error(filled(words("Csv", "line %1: %2"),
                                    {"1", words("Csv", "not the header of a lottery-sim CSV")}));
}

// The fields of a line, split at commas; as many as `count` or a fault.
std::vector<std::string_view> fieldsOf(std::int64_t number, std::string_view line,
                                       std::size_t count)
{
    // Splitting stops once there are more fields than `count`, so a long line is not split to its
    // end just to be rejected. Example with count 3: "a,b,c,d" gives four fields and a fault;
    // "a,b" gives two and a fault. An empty line yields one empty field.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(
            line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos || fields.size() > count) {
            break;
        }
        start = comma + 1;
    }
    if (fields.size() != count) {
        throw LineFault(number, filled(words("Csv", "has not %1 fields"), {std::to_string(count)}));
    }
    return fields;
}

// What one row yields: the run it names and the player's result.
struct RowRead {
    PlayersCsvRun run;
    PlayerResult result;
};

// What one "#" line yields: the run it names and the players it announces.
struct RangeRead {
    PlayersCsvRun run;
    PlayersCsvRange range;
};

// Why a row's tickets or money are not what the run's horizon plays; empty if they are.
std::string horizonProblemOf(const PlayersCsvRun& run, const PlayerResult& r)
{
    // Rebuilds a setup from the row's run, so the same checks and ticket count as a live run
    // apply. The tickets a week go in as text because a setup holds them as the box's text.
    PlayersSetup setup;
    setup.ticketsPerWeek = std::to_string(run.ticketsPerWeek);
    setup.horizon = run.horizon;
    if (const auto problem = horizonProblem(setup)) {
        return filled(words("Csv", "a horizon no run plays: %1"), {*problem});
    }
    // Fixed horizons must match exactly. For example, 10 weeks at 3 a week plays 30 tickets, so a
    // row with 29 fails.
    if (const auto tickets = horizonTickets(setup); tickets && *tickets != r.tickets) {
        return filled(words("Csv", "the horizon plays %1 tickets, not %2"),
                      {std::to_string(*tickets), std::to_string(r.tickets)});
    }
    // A budget horizon gives no ticket count, only the cap on dollars spent.
    if (run.horizon.kind == HorizonKind::Budget && r.money.spent > run.horizon.amount) {
        return words("Csv", "more spent than the budget");
    }
    return {};
}

// Why a row's fields, each within its range, are not what a run writes; empty if they are.
std::string rowProblem(const PlayersCsvRun& run, const PlayerResult& r, std::size_t elements,
                       bool horizonColumns)
{
    // The Mega column appears only for the one game name this compares against; every other name
    // must come with the shape without it.
    if ((run.game == "vantor") != (elements > kMegaElement)) {
        return filled(words("Csv", "the numbers are not %1's"), {run.game});
    }
    // A horizon row may show no tickets, but a player played to the jackpot has played at least
    // the winning ticket.
    if (!horizonColumns && r.tickets < 1) {
        return filled(words("Csv", "a player to the jackpot plays a ticket at least, not %1"),
                      {std::to_string(r.tickets)});
    }
    // Weeks are derived from tickets and the tickets a week rather than trusted, so a row stays
    // consistent with its own figures.
    if (r.weeks != weeksOf(r.tickets, run.ticketsPerWeek)) {
        return words("Csv", "weeks are not the tickets over the tickets a week");
    }
    // Years are written to seven digits: compared as the writer writes them.
    float years = 0;
    // Years are formatted as the writer formats them and parsed back before the comparison, so the
    // rounding of the written digits cannot fail an honest row.
    const std::string_view written = FigureText(yearsAfter(r.tickets, run.ticketsPerWeek)).view();
    if (!parsed(written, years) || r.years != years) {
        return words("Csv", "years are not the weeks over 52");
    }
    // The subtraction is checked for overflow, so extreme spent and won figures fail the row
    // rather than wrapping into a matching net.
    if (std::int64_t net = 0;
        __builtin_sub_overflow(r.money.spent, r.money.won, &net) || net != r.money.net) {
        return words("Csv", "net is not spent - won");
    }
    // A ticket costs a dollar in every game, a free replay nothing.
    if (r.money.spent > r.tickets) {
        return words("Csv", "more dollars spent than tickets played");
    }
    // The running sum is checked for overflow, and it may never pass the tickets played at any
    // step.
    std::int64_t tallied = 0;
    for (const std::int64_t tally : r.tally) {
        if (__builtin_add_overflow(tallied, tally, &tallied) || tallied > r.tickets) {
            return words("Csv", "more tickets tallied than played");
        }
    }
    return horizonColumns ? horizonProblemOf(run, r) : std::string();
}

// Fields are read in column order, and the first one its column rejects fails the whole line with
// that column's name.
RowRead readRow(std::int64_t number, std::string_view line, const std::vector<Column>& columns,
                const PlayersCsv& file)
{
    const std::vector<std::string_view> fields = fieldsOf(number, line, columns.size());
    RowRead read;
    // A run played until the jackpot: each player won it once.
    read.result.jackpots = file.horizonColumns ? 0 : 1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].read(fields[c], read.run, read.result, columns[c].index)) {
            throw LineFault(number, filled(words("Csv", "bad %1"), {columns[c].name}));
        }
    }
    return read;
}

// A "#" line: "#first=K,players=N", ",run_players=T" for a shard of a bigger run, then the
// run's columns as key=value.
RangeRead readRangeLine(std::int64_t number, std::string_view line,
                        const std::vector<Column>& columns)
{
    // The line has the run's columns plus "first" and "players", and a third count when
    // "run_players" appears anywhere in it.
    const std::vector<Column> run = runColumns(columns);
    const bool shard = line.find(",run_players=") != std::string_view::npos;
    // `substr(1)` drops the '#', so the first field reads "first=…".
    const std::vector<std::string_view> fields =
        fieldsOf(number, line.substr(1), run.size() + (shard ? 3 : 2));
    std::size_t at = 0;
    // Keys are taken in a fixed order. "players=12" in the second field passes, while the same
    // field first, or "players:12", fails.
    const auto value = [&](std::string_view key) {
        const std::string_view field = fields[at++];
        if (!field.starts_with(key) || field.substr(key.size(), 1) != "=") {
            throw LineFault(number, filled(words("Csv", "not '%1=' where it comes"), {key}));
        }
        return field.substr(key.size() + 1);
    };
    RangeRead read;
    PlayersCsvRange& range = read.range;
    // Each count has its own lower bound: first from 0, players from 1.
    const auto count = [&](std::string_view key, std::int64_t& to, std::int64_t low) {
        if (!parsed(value(key), to) || to < low) {
            throw LineFault(number, filled(words("Csv", "bad %1"), {key}));
        }
    };
    count("first", range.first, 0);
    count("players", range.players, 1);
    // Ensures that first + players, the end of the range, fits in 64 bits before anything adds
    // them.
    if (range.first > std::numeric_limits<std::int64_t>::max() - range.players) {
        throw LineFault(number, filled(words("Csv", "bad %1"), {"players"}));
    }
    if (shard) {
        // The shard must lie inside the whole run. With first 100 and 50 players, run_players must
        // be at least 150.
        count("run_players", range.runPlayers, range.first + range.players);
    }
    // Run columns write only into the run, so the result they are handed is thrown away.
    PlayerResult unused;
    for (const Column& column : run) {
        if (!column.read(value(column.name), read.run, unused, column.index)) {
            throw LineFault(number, filled(words("Csv", "bad %1"), {column.name}));
        }
    }
    return read;
}

// What holds across a file's lines: one run, and each "#" line's players in order after it.
class FileChecks {
public:
    // A new "#" line first closes the previous range, which must be complete, then expects its own
    // first player next.
    void range(std::int64_t number, const RangeRead& read, PlayersCsv& file)
    {
        end();
        sameRun(number, read.run, file);
        file.ranges.push_back(read.range);
        m_rangeAt = number;
        m_range = read.range;
        m_next = read.range.first;
    }

    // Each row must name the same run as the file and pass the consistency checks before its
    // position is judged.
    void row(std::int64_t number, const RowRead& read, PlayersCsv& file)
    {
        sameRun(number, read.run, file);
        const std::string problem =
            rowProblem(read.run, read.result, file.elements, file.horizonColumns);
        if (!problem.empty()) {
            throw LineFault(number, problem);
        }
        const std::int64_t player = read.result.player;
        // A player below the range gives a negative difference, passes this test, and is caught by
        // the next check as out of order.
        if (m_rangeAt != 0 && player - m_range.first >= m_range.players) {
            throw LineFault(
                number,
                filled(words("Csv", "player %1 is beyond players %2 to %3 of line %4"),
                       {std::to_string(player), first(), last(), std::to_string(m_rangeAt)}));
        }
        // Without any "#" line both checks are skipped, so a plain file's rows may come in any
        // player order.
        if (m_rangeAt != 0 && player != m_next) {
            throw LineFault(
                number,
                filled(
                    words("Csv", "player %1 where player %2 comes (players %3 to %4 of line %5)"),
                    {std::to_string(player), std::to_string(m_next), first(), last(),
                     std::to_string(m_rangeAt)}));
        }
        m_next = player + 1;
        file.rows.push_back(read.result);
    }

    // The rows of the last "#" line are all there.
    void end()
    {
        // Called before each new range and once after the last line. A range whose rows stop short
        // fails at its own "#" line, naming where they stopped.
        if (m_rangeAt != 0 && m_next != m_range.first + m_range.players) {
            throw LineFault(
                m_rangeAt,
                m_next == m_range.first
                    ? filled(words("Csv", "says players %1 to %2, yet no rows follow"),
                             {first(), last()})
                    : filled(
                          words("Csv", "says players %1 to %2, yet its rows end after player %3"),
                          {first(), last(), std::to_string(m_next - 1)}));
        }
        m_rangeAt = 0;
    }

private:
    // The first row or "#" line sets the file's run, and every later line must compare equal to
    // it, horizon included.
    void sameRun(std::int64_t number, const PlayersCsvRun& run, PlayersCsv& file)
    {
        if (m_describedAt == 0) {
            file.run = run;
            file.described = true;
            m_describedAt = number;
        } else if (!(run == file.run)) {
            throw LineFault(number, filled(words("Csv",
                                                 "from another run than line %1 (game, way, "
                                                 "tickets a week, seed or horizon)"),
                                           {std::to_string(m_describedAt)}));
        }
    }

    // The first and the last player of the "#" line's range.
    std::string first() const { return std::to_string(m_range.first); }
    // The range's last player, one less than its end.
    std::string last() const { return std::to_string(m_range.first + m_range.players - 1); }

    // The line that first described the run; 0 while none has, since line numbers start at 1.
    std::int64_t m_describedAt = 0;
    std::int64_t m_rangeAt = 0;  // the "#" line whose players come, if any
    // The players the current "#" line announced; meaningful only while `m_rangeAt` is not 0.
    PlayersCsvRange m_range;
    // The player the next row must be. It is set by every row, even outside any range.
    std::int64_t m_next = 0;
};

}  // namespace

// Writes the header and one "#" line in exactly the form `readRangeLine` expects: first, players,
// run_players only when positive, then each run column as key=value.
std::string playersCsvHeader(std::size_t elements, const PlayersCsvRun& run,
                             const PlayersCsvRange& range)
{
    const std::vector<Column> columns =
        columnsFor(elements, run.horizon.kind != HorizonKind::Jackpot);
    std::string text = headerOf(columns) + "\n#first=";
    appendInteger(text, range.first);
    text += ",players=";
    appendInteger(text, range.players);
    if (range.runPlayers > 0) {
        text += ",run_players";
        text += '=';
        appendInteger(text, range.runPlayers);
    }
    for (const Column& column : runColumns(columns)) {
        text += ',' + column.name + '=';
        // Run columns ignore the result, so an empty one is enough.
        column.write(text, run, PlayerResult{}, column.index);
    }
    return text + '\n';
}

// Only 0 is changed. 0 becomes 1; 5 or -2 pass through as they are.
std::int64_t playersCsvTicketsPerWeek(std::int64_t ticketsPerWeek)
{
    return ticketsPerWeek == 0 ? 1 : ticketsPerWeek;
}

// The first line must be a header that `columnsOfHeader` knows. After it, "#" lines and rows may
// interleave, and empty lines may appear only at the end.
PlayersCsv readPlayersCsv(std::istream& in, const std::atomic<bool>* stop)
{
    LineReader lines(in, stop);
    const auto header = lines.next();
    if (!header) {
        throw std::runtime_error(filled(words("Csv", "line %1: %2"),
                                        {"1", words("Csv", "empty, not a lottery-sim CSV")}));
    }
    PlayersCsv file;
    const std::vector<Column> columns = columnsOfHeader(*header, file);
    FileChecks checks;
    // Records only the first empty line. Trailing empty lines pass, but any later non-empty line
    // makes that recorded line the fault.
    std::int64_t empty = 0;  // the first empty line, which only the end of the file may follow
    try {
        while (const auto line = lines.next()) {
            const std::int64_t number = lines.number();
            if (line->empty()) {
                empty = empty == 0 ? number : empty;
            } else if (empty != 0) {
                // The fault carries the empty line's number rather than the number of the line
                // that followed it.
                throw LineFault(empty, words("Csv", "empty, among the rows"));
            } else if (line->starts_with('#')) {
                checks.range(number, readRangeLine(number, *line, columns), file);
            } else {
                checks.row(number, readRow(number, *line, columns, file), file);
            }
        }
        // Checks the last range once no lines are left, since no later "#" line will close it.
        checks.end();
    } catch (const LineFault& fault) {
        // Only `LineFault` is caught here. Errors from the header or the reader pass through with
        // their own text.
        throw std::runtime_error(
            filled(words("Csv", "line %1: %2"), {std::to_string(fault.line), fault.what()}));
    }
    // Checked after the loop, so a stream that failed partway is not mistaken for a file that
    // simply ended.
    if (in.bad()) {
        throw std::runtime_error(words("Csv", "cannot be read"));
    }
    return file;
}
