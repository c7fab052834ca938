#include "game_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "game_odds.h"
#include "number_text.h"
#include "words.h"

namespace {

constexpr std::int64_t kMaxCents = 1'000'000'000'000;  // 10,000,000,000.00
constexpr std::int64_t kMaxDrawsPerWeek = 7 * 24 * 60;
constexpr std::size_t kMaxNameBytes = 100;
// A game file's lines are short; a longer one is not something a person wrote by hand.
constexpr std::size_t kMaxLineBytes = 1000;
constexpr std::string_view kJackpotAmount = "jackpot";
// Where a key of the file's top level is missing or unknown: the game itself, no table.
constexpr std::string_view kTheGame;

// A mistake found in the file, at a line of it.
struct Mistake {
    int line;
    std::string what;
};

int lineOf(const toml::node& node)
{
    return std::max(1, static_cast<int>(node.source().begin.line));
}

// Refuses every key a table may not have: a misspelt key must not quietly leave its
// setting at nothing.
void onlyKeys(const toml::table& table, std::initializer_list<std::string_view> known,
              std::string_view where)
{
    for (const auto& [key, node] : table) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
            const std::string name(key.str());
            throw Mistake{std::max(1, static_cast<int>(key.source().begin.line)),
                          where == kTheGame
                              ? filled(words("GameFile", "unknown key `%1` in the game"), {name})
                              : filled(words("GameFile", "unknown key `%1` in %2"), {name, where})};
        }
    }
}

const toml::node& required(const toml::table& table, std::string_view key, std::string_view where)
{
    const toml::node* node = table.get(key);
    if (!node) {
        throw Mistake{lineOf(table),
                      where == kTheGame ? filled(words("GameFile", "the game needs `%1`"), {key})
                                        : filled(words("GameFile", "%1 needs `%2`"), {where, key})};
    }
    return *node;
}

std::int64_t wholeIn(const toml::node& node, std::string_view key, std::int64_t low,
                     std::int64_t high)
{
    const auto* value = node.as_integer();
    if (!value || value->get() < low || value->get() > high) {
        throw Mistake{lineOf(node),
                      filled(words("GameFile", "`%1` must be a whole number from %2 to %3"),
                             {key, groupDigits(low), groupDigits(high)})};
    }
    return value->get();
}

bool flag(const toml::node& node, std::string_view key)
{
    const auto* value = node.as_boolean();
    if (!value) {
        throw Mistake{lineOf(node), filled(words("GameFile", "`%1` must be true or false"), {key})};
    }
    return value->get();
}

// Money in cents from a whole number of units or a number with at most two decimals. A
// decimal reaches us as a double; up to 10^12 cents its hundredfold is within 3 x 10^-4 of
// the whole number of cents written (two roundings of at most 1.2 x 10^-4 each at that
// size), inside the 10^-3 allowed, while a third or fourth decimal leaves 10^-2 or more.
std::int64_t cents(const toml::node& node, std::string_view key)
{
    const std::string range =
        filled(words("GameFile", "`%1` must be an amount more than 0 and at most %2"),
               {key, groupDigits(kMaxCents / 100)});
    if (const auto* whole = node.as_integer()) {
        if (whole->get() <= 0 || whole->get() > kMaxCents / 100) {
            throw Mistake{lineOf(node), range};
        }
        return whole->get() * 100;
    }
    const auto* decimal = node.as_floating_point();
    if (!decimal) {
        throw Mistake{lineOf(node), range};
    }
    const double hundredfold = decimal->get() * 100.0;
    if (!(hundredfold > 0.0 && hundredfold <= static_cast<double>(kMaxCents))) {
        throw Mistake{lineOf(node), range};
    }
    const double rounded = std::round(hundredfold);
    if (std::abs(hundredfold - rounded) > 1e-3 || rounded < 1.0) {
        throw Mistake{lineOf(node),
                      filled(words("GameFile", "`%1` has more than two decimals"), {key})};
    }
    return static_cast<std::int64_t>(rounded);
}

const toml::table& tableAt(const toml::node& node, std::string_view key)
{
    const auto* table = node.as_table();
    if (!table) {
        throw Mistake{lineOf(node), filled(words("GameFile", "`%1` must be a table: [%1]"), {key})};
    }
    return *table;
}

Drum drumOf(const toml::table& table, std::string_view where, bool withBonus)
{
    if (withBonus) {
        onlyKeys(table, {"pick", "of", "bonus_ball"}, where);
    } else {
        onlyKeys(table, {"pick", "of"}, where);
    }
    Drum drum;
    drum.of = static_cast<int>(wholeIn(required(table, "of", where), "of", 1, kMaxDrumNumbers));
    drum.pick = static_cast<int>(wholeIn(required(table, "pick", where), "pick", 1, drum.of));
    return drum;
}

std::string matchText(const PrizeTier& tier, const GameShape& shape)
{
    std::string text = "main = " + std::to_string(tier.main);
    if (shape.second) {
        text += ", second = " + std::to_string(tier.second);
    }
    if (tier.bonus) {
        text += *tier.bonus ? ", bonus = true" : ", bonus = false";
    }
    return text;
}

PrizeTier tierOf(const toml::node& node, const GameShape& shape)
{
    const auto* table = node.as_table();
    if (!table) {
        throw Mistake{lineOf(node),
                      words("GameFile", "`prize` must be a list of [[prize]] tables")};
    }
    constexpr std::string_view where = "[[prize]]";
    if (shape.second) {
        onlyKeys(*table, {"main", "second", "amount"}, where);
    } else if (shape.bonusBall) {
        onlyKeys(*table, {"main", "bonus", "amount"}, where);
    } else {
        onlyKeys(*table, {"main", "amount"}, where);
    }
    PrizeTier tier;
    tier.line = lineOf(*table);
    tier.main =
        static_cast<int>(wholeIn(required(*table, "main", where), "main", 0, shape.main.pick));
    if (shape.second) {
        tier.second = static_cast<int>(
            wholeIn(required(*table, "second", where), "second", 0, shape.second->pick));
    }
    if (const toml::node* bonus = table->get("bonus")) {
        tier.bonus = flag(*bonus, "bonus");
    }
    const toml::node& amount = required(*table, "amount", where);
    if (const auto* text = amount.as_string()) {
        if (text->get() != kJackpotAmount) {
            throw Mistake{lineOf(amount),
                          words("GameFile", "`amount` must be money or \"jackpot\"")};
        }
        tier.jackpot = true;
    } else {
        tier.cents = cents(amount, "amount");
    }
    if (drawsMatching(shape, tier.main, tier.second, tier.bonus) == 0) {
        throw Mistake{tier.line, filled(words("GameFile", "no draw can give a ticket %1"),
                                        {matchText(tier, shape)})};
    }
    const bool top =
        tier.main == shape.main.pick && (!shape.second || tier.second == shape.second->pick);
    if (tier.jackpot && !top) {
        throw Mistake{tier.line,
                      filled(words("GameFile", "the jackpot is for matching every number, not %1"),
                             {matchText(tier, shape)})};
    }
    return tier;
}

bool overlaps(const PrizeTier& a, const PrizeTier& b)
{
    return a.main == b.main && a.second == b.second &&
           (!a.bonus || !b.bonus || *a.bonus == *b.bonus);
}

LotteryGame gameOf(const toml::table& root)
{
    constexpr std::string_view where = kTheGame;
    onlyKeys(root, {"name", "price", "draws_per_week", "jackpot", "main", "second", "prize"},
             where);
    LotteryGame game;
    const toml::node& name = required(root, "name", where);
    const auto* nameText = name.as_string();
    if (!nameText || nameText->get().empty() || nameText->get().size() > kMaxNameBytes ||
        std::any_of(nameText->get().begin(), nameText->get().end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        throw Mistake{
            lineOf(name),
            filled(words("GameFile",
                         "`name` must be text of 1 to %1 bytes without control characters"),
                   {std::to_string(kMaxNameBytes)})};
    }
    game.name = nameText->get();
    game.priceCents = cents(required(root, "price", where), "price");
    game.drawsPerWeek = static_cast<int>(
        wholeIn(required(root, "draws_per_week", where), "draws_per_week", 1, kMaxDrawsPerWeek));
    game.jackpotCents = cents(required(root, "jackpot", where), "jackpot");

    const toml::table& main = tableAt(required(root, "main", where), "main");
    game.shape.main = drumOf(main, "[main]", true);
    if (const toml::node* bonus = main.get("bonus_ball")) {
        game.shape.bonusBall = flag(*bonus, "bonus_ball");
        if (game.shape.bonusBall && game.shape.main.pick == game.shape.main.of) {
            throw Mistake{lineOf(*bonus),
                          words("GameFile",
                                "a bonus ball needs a number left in the drum: `pick` "
                                "must be less than `of`")};
        }
    }
    if (const toml::node* second = root.get("second")) {
        const toml::table& table = tableAt(*second, "second");
        if (game.shape.bonusBall) {
            throw Mistake{lineOf(table),
                          words("GameFile", "a game has a second drum or a bonus ball, not both")};
        }
        game.shape.second = drumOf(table, "[second]", false);
    }
    if (!allDraws(game.shape)) {
        throw Mistake{lineOf(main),
                      words("GameFile", "too many possible draws to count exactly (over 2^120)")};
    }

    const toml::node& prizes = required(root, "prize", where);
    const auto* list = prizes.as_array();
    if (!list) {
        throw Mistake{lineOf(prizes),
                      words("GameFile", "`prize` must be a list of [[prize]] tables")};
    }
    for (const toml::node& node : *list) {
        PrizeTier tier = tierOf(node, game.shape);
        for (const PrizeTier& before : game.tiers) {
            if (overlaps(before, tier)) {
                throw Mistake{tier.line,
                              filled(words("GameFile",
                                           "this prize pays for %1, as the prize at line %2 does"),
                                     {matchText(tier, game.shape), std::to_string(before.line)})};
            }
        }
        if (tier.jackpot) {
            tier.cents = game.jackpotCents;
        }
        game.tiers.push_back(tier);
    }
    if (std::none_of(game.tiers.begin(), game.tiers.end(),
                     [](const PrizeTier& tier) { return tier.jackpot; })) {
        throw Mistake{lineOf(prizes), words("GameFile",
                                            "no prize is the jackpot: add a [[prize]] for every "
                                            "number matched with amount = \"jackpot\"")};
    }
    return game;
}

// The code point of the UTF-8 character at text[i] and its length in bytes; nothing where the
// bytes are not UTF-8 (a stray or missing continuation, an overlong form, a surrogate, past
// U+10FFFF).
std::optional<std::pair<char32_t, std::size_t>> utf8At(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned lead = byte(0);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || i + length > text.size()) {
        return std::nullopt;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (byte(k) & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{c, length};
}

enum class In : std::uint8_t { Code, Comment, Basic, Literal, MultiLine };

// The character other than ASCII at text[i], as toml++ is given it (see asciiForToml below): its
// escape in a one-line "string", a '?' in a comment, refused anywhere else. Returns how many
// bytes it takes.
std::size_t appendNonAscii(std::string& ascii, std::string_view text, std::size_t i, In in,
                           int line)
{
    const auto decoded = utf8At(text, i);
    if (!decoded) {
        throw Mistake{line, words("GameFile", "not UTF-8 text")};
    }
    const auto [codePoint, length] = *decoded;
    const auto refuse = [&](const std::string& what) { throw Mistake{line, what}; };
    if (in == In::Basic) {
        char escape[12];
        std::snprintf(escape, sizeof escape, codePoint > 0xFFFF ? "\\U%08X" : "\\u%04X",
                      static_cast<unsigned>(codePoint));
        ascii += escape;
    } else if (in == In::Comment) {
        ascii += '?';
    } else if (in == In::Literal) {
        refuse(words("GameFile",
                     "a character other than ASCII in a 'literal' string: write it "
                     "in a \"double-quoted\" one"));
    } else {
        refuse(words("GameFile",
                     "a character other than ASCII outside a one-line \"string\" or a comment"));
    }
    return length;
}

// The file as toml++ is given it: every byte ASCII, with the same lines and meaning. Debian
// 12's toml++ (3.3.0) reaches __builtin_unreachable when it asks whether a character other
// than ASCII is whitespace (upstream issues #190 and #295, fixed after 3.3.0), which it does
// in places no simple scan can foresee (outside strings, in multi-line strings, looking past
// a broken value). So it never sees one: in a one-line "string" each becomes its \uXXXX or
// \UXXXXXXXX escape, which TOML reads back as the same character; in a comment, which TOML
// drops, a '?'. Anywhere else TOML allows none, and a game file needs neither multi-line
// strings nor letters beyond ASCII in a 'literal' string (which has no escapes): refused.
std::string asciiForToml(std::string_view text)
{
    In in = In::Code;
    std::string_view closing;
    std::string ascii;
    ascii.reserve(text.size());
    int line = 1;
    const auto at = [&](std::size_t i, std::string_view what) { return text.substr(i, 3) == what; };
    const auto refuse = [&](const std::string& what) { throw Mistake{line, what}; };
    for (std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            i += appendNonAscii(ascii, text, i, in, line) - 1;
            continue;
        }
        ascii += c;
        if (c == '\n') {
            ++line;
            in = in == In::MultiLine ? in : In::Code;  // a one-line string ends, if unclosed
            continue;
        }
        switch (in) {
            case In::Code:
                if (c == '#') {
                    in = In::Comment;
                } else if (at(i, "\"\"\"") || at(i, "'''")) {
                    in = In::MultiLine;
                    closing = text.substr(i, 3);
                    ascii += closing.substr(1);
                    i += 2;
                } else if (c == '"') {
                    in = In::Basic;
                } else if (c == '\'') {
                    in = In::Literal;
                }
                break;
            case In::Comment:
                break;
            case In::Basic:
                // An escape takes the next character whole: an escaped quote ends nothing. One
                // before a character other than ASCII is no escape TOML has: refused, so that no
                // \u escape written for it makes the file mean something.
                if (c == '\\' && i + 1 < text.size() && text[i + 1] != '\n') {
                    if (static_cast<unsigned char>(text[i + 1]) >= 0x80) {
                        refuse(words("GameFile", "a character other than ASCII after a backslash"));
                    }
                    ascii += text[++i];
                } else if (c == '"') {
                    in = In::Code;
                }
                break;
            case In::Literal:
                in = c == '\'' ? In::Code : in;
                break;
            case In::MultiLine:
                if (at(i, closing)) {
                    in = In::Code;
                    ascii += closing.substr(1);
                    i += 2;
                }
                break;
        }
    }
    return ascii;
}

// A refusal as one printable line: a quoted key, toml++'s words or the file's name may hold
// line ends and control characters, written here as \n, \r, \t or \xNN.
std::string oneLine(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            line += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

GameRead parseGameText(std::string_view text, const std::string& fileName)
{
    const auto refuse = [&](int line, const std::string& what) {
        return GameRead{std::nullopt, oneLine(fileName + ':' + std::to_string(line) + ": " + what)};
    };
    if (text.size() > kMaxGameFileBytes) {
        return refuse(1, filled(words("GameFile", "over %1 bytes: not a game file"),
                                {groupDigits(static_cast<std::int64_t>(kMaxGameFileBytes))}));
    }
    // TOML forbids a NUL byte anyway; named here, since it marks a file that is not text.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        const auto line =
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
        return refuse(static_cast<int>(line) + 1,
                      words("GameFile", "not a text file (a NUL byte)"));
    }
    for (std::size_t start = 0, line = 1; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > kMaxLineBytes) {
            return refuse(static_cast<int>(line),
                          filled(words("GameFile", "a line over %1 bytes: not a game file"),
                                 {groupDigits(static_cast<std::int64_t>(kMaxLineBytes))}));
        }
        start = end + 1;
    }
    try {
        const toml::table root = toml::parse(asciiForToml(text), fileName);
        return GameRead{gameOf(root), {}};
    } catch (const toml::parse_error& error) {
        return refuse(std::max(1, static_cast<int>(error.source().begin.line)),
                      filled(words("GameFile", "not TOML: %1"), {error.description()}));
    } catch (const Mistake& mistake) {
        return refuse(mistake.line, mistake.what);
    }
}

GameRead readGameFile(const std::filesystem::path& path)
{
    const std::string name = path.string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt, name + ": " + std::strerror(errno)};
    }
    // One byte past the bound tells a file over it without reading the rest.
    std::string text(kMaxGameFileBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return {std::nullopt, name + ": " + std::strerror(error)};
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return parseGameText(text, name);
}
