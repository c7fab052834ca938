#include "players_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "conversions.h"

namespace {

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

template <typename Kind, std::size_t N>
std::string_view nameIn(const Names<Kind, N>& names, Kind kind)
{
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const auto& entry) { return entry.first == kind; });
    return named != names.end() ? named->second : std::string_view{};
}

template <typename Kind, std::size_t N>
std::optional<Kind> kindIn(const Names<Kind, N>& names, std::string_view name)
{
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const auto& entry) { return entry.second == name; });
    return named != names.end() ? std::optional<Kind>(named->first) : std::nullopt;
}

template <typename T>
bool parsed(std::string_view text, T& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

void appendInteger(std::string& out, std::int64_t value)
{
    out += FigureText(value).view();
}

// One column: its name, and how a row's field is written and read back. `index` picks the
// number or tally of a numbered column.
struct Column {
    std::string name;
    void (*write)(std::string& out, const PlayersCsvRun& run, const PlayerResult& r, int index);
    bool (*read)(std::string_view field, PlayersCsvRun& run, PlayerResult& r, int index);
    int index = 0;
};

template <auto Member>
Column integerColumn(std::string name)
{
    return {std::move(name),
            [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int) {
                appendInteger(out, r.*Member);
            },
            [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int) {
                return parsed(field, r.*Member);
            }};
}

template <auto Member>
Column moneyColumn(std::string name)
{
    return {std::move(name),
            [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int) {
                appendInteger(out, r.money.*Member);
            },
            [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int) {
                return parsed(field, r.money.*Member);
            }};
}

// A file's columns: those of every run, and for a run played for a horizon its players'
// jackpots and the horizon.
std::vector<Column> columnsFor(std::size_t elements, bool horizon)
{
    std::vector<Column> columns{integerColumn<&PlayerResult::player>("player")};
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
    for (int i = 0; i < static_cast<int>(std::min<std::size_t>(elements, kMegaElement)); ++i) {
        columns.push_back(number("n" + std::to_string(i + 1), i));
    }
    if (elements > kMegaElement) {
        columns.push_back(number("mega", static_cast<int>(kMegaElement)));
    }
    columns.push_back(integerColumn<&PlayerResult::tickets>("tickets"));
    columns.push_back(integerColumn<&PlayerResult::weeks>("weeks"));
    columns.push_back({"years",
                       [](std::string& out, const PlayersCsvRun&, const PlayerResult& r, int) {
                           out += FigureText(r.years).view();
                       },
                       [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int) {
                           return parsed(field, r.years);
                       }});
    columns.push_back(moneyColumn<&Money::spent>("spent"));
    columns.push_back(moneyColumn<&Money::won>("won"));
    columns.push_back(moneyColumn<&Money::net>("net"));
    for (int n = 1; n <= 5; ++n) {
        columns.push_back({"tally" + std::to_string(n),
                           [](std::string& out, const PlayersCsvRun&, const PlayerResult& r,
                              int i) { appendInteger(out, r.tally[static_cast<std::size_t>(i)]); },
                           [](std::string_view field, PlayersCsvRun&, PlayerResult& r, int i) {
                               return parsed(field, r.tally[static_cast<std::size_t>(i)]);
                           },
                           n});
    }
    if (elements > kMegaElement) {
        columns.push_back(integerColumn<&PlayerResult::megaTally>("mega_tally"));
    }
    if (horizon) {
        columns.push_back(integerColumn<&PlayerResult::jackpots>("jackpots"));
    }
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
                           const auto way = wayNamed(field);
                           run.way = way.value_or(WayOfPlay::QuickPick);
                           return way.has_value();
                       }});
    columns.push_back({"tickets_per_week",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           appendInteger(out, run.ticketsPerWeek);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           return parsed(field, run.ticketsPerWeek) && run.ticketsPerWeek >= 1;
                       }});
    columns.push_back({"seed",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           out += std::to_string(run.seed);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           return parsed(field, run.seed);
                       }});
    if (!horizon) {
        return columns;
    }
    columns.push_back({"horizon",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           out += horizonName(run.horizon.kind);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           const auto kind = horizonNamed(field);
                           run.horizon.kind = kind.value_or(HorizonKind::Jackpot);
                           return kind.has_value();
                       }});
    columns.push_back({"horizon_amount",
                       [](std::string& out, const PlayersCsvRun& run, const PlayerResult&, int) {
                           appendInteger(out, run.horizon.amount);
                       },
                       [](std::string_view field, PlayersCsvRun& run, PlayerResult&, int) {
                           return parsed(field, run.horizon.amount) &&
                                  (run.horizon.amount >= 1 ||
                                   run.horizon.kind == HorizonKind::Jackpot);
                       }});
    return columns;
}

std::string headerOf(const std::vector<Column>& columns)
{
    std::string header;
    for (const Column& column : columns) {
        header += (header.empty() ? "" : ",") + column.name;
    }
    return header;
}

}  // namespace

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

std::string playersCsvHeader(std::size_t elements, HorizonKind horizon)
{
    return headerOf(columnsFor(elements, horizon != HorizonKind::Jackpot)) + '\n';
}

void appendPlayersCsvRow(std::string& out, std::size_t elements, const PlayersCsvRun& run,
                         const PlayerResult& result)
{
    // Built once a game shape: a row is written for every player of a run.
    static const std::vector<Column> kColumns[2][2] = {
        {columnsFor(kMegaElement, false), columnsFor(kMegaElement, true)},
        {columnsFor(kMaxElements, false), columnsFor(kMaxElements, true)}};
    bool first = true;
    for (const Column& column : kColumns[elements > kMegaElement ? 1 : 0]
                                        [run.horizon.kind != HorizonKind::Jackpot ? 1 : 0]) {
        if (!first) {
            out += ',';
        }
        first = false;
        column.write(out, run, result, column.index);
    }
    out += '\n';
}

PlayersCsv readPlayersCsv(std::istream& in)
{
    PlayersCsv file;
    std::string line;
    if (!std::getline(in, line)) {
        throw std::runtime_error("line 1: empty, not a lottery-sim CSV");
    }
    std::vector<Column> columns;
    bool horizonColumns = false;
    for (const std::size_t elements : {kMegaElement, kMaxElements}) {
        for (const bool horizon : {false, true}) {
            if (line == headerOf(columnsFor(elements, horizon))) {
                columns = columnsFor(elements, horizon);
                file.elements = elements;
                horizonColumns = horizon;
            }
        }
    }
    if (columns.empty()) {
        throw std::runtime_error("line 1: not the header of a lottery-sim CSV");
    }
    for (std::int64_t number = 2; std::getline(in, line); ++number) {
        const auto fault = [&](const std::string& what) {
            return std::runtime_error("line " + std::to_string(number) + ": " + what);
        };
        PlayersCsvRun run;
        PlayerResult result;
        // A run played until the jackpot: each player won it once.
        result.jackpots = horizonColumns ? 0 : 1;
        std::size_t start = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::size_t comma = line.find(',', start);
            if ((comma == std::string::npos) != (c + 1 == columns.size())) {
                throw fault("has not " + std::to_string(columns.size()) + " fields");
            }
            const std::string_view field = std::string_view(line).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!columns[c].read(field, run, result, columns[c].index)) {
                throw fault("bad " + columns[c].name);
            }
            start = comma + 1;
        }
        if (file.rows.empty()) {
            file.run = run;
        } else if (!(run == file.run)) {
            throw fault(
                "from another run than line 2 (game, way, tickets a week, seed or horizon)");
        }
        file.rows.push_back(result);
    }
    if (in.bad()) {
        throw std::runtime_error("cannot be read");
    }
    return file;
}
