/*
 * Checks how game files are read, through parseGameText on text held in memory and readGameFile on
 * files on disk. Each case starts from the small valid game kGood and uses `with` to change one
 * piece of it, so the line numbers in the expected errors count lines of kGood, shifted where a
 * change adds lines. A good read must give the LotteryGame's figures, with money in cents and each
 * tier tagged with the line of its [[prize]] header. A refused read must give one line of the form
 * "file:line: message". The example files in LOTTERY_GAMES_DIR are counted against a table, so
 * each file there must have a row.
 */
#include "core/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A small valid game; each bad file below changes one thing in it.
const std::string kGood = R"(name = "Six"
price = 2.50
draws_per_week = 2
jackpot = 1_000_000

[main]
pick = 6
of = 49

[[prize]]
main = 6
amount = "jackpot"

[[prize]]
main = 3
amount = 10
)";

// Replaces only the first occurrence of `from` in a copy of `text`. If `from` is missing, the
// expectation fails and the text comes back unchanged, so a mistyped anchor shows up as a failure
// of its own rather than a case that quietly reads the good file.
std::string with(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const std::string kTwoDrums = with(kGood, "of = 49\n", "of = 49\n\n[second]\npick = 2\nof = 12\n");
const std::string kBonus = with(kGood, "of = 49\n", "of = 49\nbonus_ball = true\n");

std::filesystem::path gamesDir()
{
    return LOTTERY_GAMES_DIR;
}

// Every example game in games/ reads, and reads as the shape its name says.
TEST(GameFileTest, EveryExampleReadsAsItsShape)
{
    // The expected shape, the price in cents and the number of prize tiers for one example file.
    struct Example {
        const char* file;
        GameShape shape;
        std::int64_t priceCents;
        std::size_t tiers;
    };
    const Example examples[] = {
        {"six-of-49.toml", {{6, 49}, std::nullopt, false}, 200, 4},
        {"five-of-50-plus-two-of-12.toml", {{5, 50}, Drum{2, 12}, false}, 250, 13},
        {"five-of-69-plus-one-of-26.toml", {{5, 69}, Drum{1, 26}, false}, 200, 9},
        {"seven-of-35.toml", {{7, 35}, std::nullopt, false}, 100, 5},
        {"six-of-45-bonus-ball.toml", {{6, 45}, std::nullopt, true}, 120, 5},
        {"five-of-90.toml", {{5, 90}, std::nullopt, false}, 100, 4},
    };
    // directory_iterator does not look into subdirectories, and only `.toml` entries are counted,
    // so other files in the directory do not trip the count below.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(gamesDir())) {
        files += entry.path().extension() == ".toml" ? 1 : 0;
    }
    EXPECT_EQ(files, std::size(examples)) << "an example file without a row here";
    for (const Example& example : examples) {
        SCOPED_TRACE(example.file);
        const GameRead read = readGameFile(gamesDir() / example.file);
        // ASSERT ends this test at the first example that fails to read, with the reader's own
        // error as the message.
        ASSERT_TRUE(read.game) << read.error;
        EXPECT_EQ(read.game->shape, example.shape);
        EXPECT_EQ(read.game->priceCents, example.priceCents);
        EXPECT_EQ(read.game->tiers.size(), example.tiers);
        // The first tier is the jackpot, and its amount is the game's `jackpot` figure, not an
        // amount of its own.
        EXPECT_TRUE(read.game->tiers.front().jackpot);
        EXPECT_EQ(read.game->tiers.front().cents, read.game->jackpotCents);
    }
}

// A good file gives every figure it states, money in cents, the tiers in the file's order.
TEST(GameFileTest, AGoodFileGivesWhatItSays)
{
    // kBonus is used so that `bonus_ball = true` is shown to be read into the shape.
    const GameRead read = parseGameText(kBonus, "good.toml");
    ASSERT_TRUE(read.game) << read.error;
    const LotteryGame& game = *read.game;
    EXPECT_EQ(game.name, "Six");
    EXPECT_EQ(game.priceCents, 250);
    EXPECT_EQ(game.drawsPerWeek, 2);
    // A jackpot of 1_000_000 whole units reads as 100,000,000 cents; the price of 2.50 reads as
    // 250.
    EXPECT_EQ(game.jackpotCents, 100'000'000);
    EXPECT_EQ(game.shape, (GameShape{{6, 49}, std::nullopt, true}));
    ASSERT_EQ(game.tiers.size(), 2u);
    EXPECT_EQ(game.tiers[0], (PrizeTier{6, 0, std::nullopt, true, 100'000'000, 11}));
    EXPECT_EQ(game.tiers[1], (PrizeTier{3, 0, std::nullopt, false, 1'000, 15}));
}

// Letters other than ASCII read in names and comments, where TOML allows them.
TEST(GameFileTest, LettersOtherThanAsciiReadInNamesAndComments)
{
    // The name gets multi-byte UTF-8 sequences and escaped double quotes. A comment after `of =
    // 49` gets multi-byte sequences and unmatched quote marks, which must not start a string.
    const std::string text =
        with(with(kGood, "\"Six\"", "\"Tirage \xC3\xA0 six \xE2\x80\x93 \\\"Zi\xC3\xA9\\\"\""),
             "of = 49", "of = 49 # \xC3\xA9t\xC3\xA9 'quoted\" \xE2\x80\x80");
    const GameRead read = parseGameText(text, "good.toml");
    ASSERT_TRUE(read.game) << read.error;
    // The escaped quotes arrive in the name as plain quote characters, and the multi-byte
    // sequences pass through byte for byte.
    EXPECT_EQ(read.game->name, "Tirage \xC3\xA0 six \xE2\x80\x93 \"Zi\xC3\xA9\"");
    // A four-byte UTF-8 sequence, the longest form, in a name.
    const GameRead astral =
        parseGameText(with(kGood, "\"Six\"", "\"Six \xF0\x9F\x8E\xB2\""), "good.toml");
    ASSERT_TRUE(astral.game) << astral.error;
    EXPECT_EQ(astral.game->name, "Six \xF0\x9F\x8E\xB2");
}

// Windows line ends and a byte-order mark, as a Windows editor saves a file, read the same.
TEST(GameFileTest, CrlfAndAByteOrderMarkAreTolerated)
{
    // Rebuilds kGood with every "\n" turned into "\r\n".
    std::string crlf;
    for (const char c : kGood) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const GameRead plain = parseGameText(kGood, "good.toml");
    // The three bytes EF BB BF are the UTF-8 byte-order mark, put in front of the whole text.
    const GameRead windows = parseGameText("\xEF\xBB\xBF" + crlf, "good.toml");
    ASSERT_TRUE(windows.game) << windows.error;
    // Compares the optional games whole, so every figure must match, the tiers' line numbers
    // included: neither "\r" nor the mark may move a line.
    EXPECT_EQ(windows.game, plain.game);
}

// Money reads to the cent, from whole units or units and cents, up to the largest amount.
TEST(GameFileTest, MoneyReadsToTheCent)
{
    // Since a refused read gives 0, no case can expect a real price of 0.
    struct Case {
        const char* price;
        std::int64_t cents;  // 0: refused
    };
    // The bound is 10_000_000_000 units, and one cent over it is refused. A third decimal is
    // refused even when it would round away, as in "1.005". "2e2" reads as 200 units, 20,000
    // cents.
    const Case cases[] = {
        {"2", 200},
        {"2.5", 250},
        {"2.50", 250},
        {"0.01", 1},
        {"1_000.10", 100'010},
        {"10_000_000_000", 1'000'000'000'000},
        {"9_999_999_999.99", 999'999'999'999},
        {"1.005", 0},
        {"2.5001", 0},
        {"0.001", 0},
        {"10_000_000_000.01", 0},
        {"nan", 0},
        {"inf", 0},
        {"2e2", 20'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Only the price line changes, so each case's result comes down to its price.
        const GameRead read =
            parseGameText(with(kGood, "price = 2.50", std::string("price = ") + c.price), "m.toml");
        EXPECT_EQ(read.game ? read.game->priceCents : 0, c.cents) << read.error;
    }
}

// Every mistake is refused with one line naming the file, the line it is on and what is
// wrong, never read as a game.
TEST(GameFileTest, EachMistakeGivesItsOneLine)
{
    // Unlike the check of text that is not TOML, these compare the whole error line, word for
    // word.
    struct Bad {
        const char* what;
        std::string text;
        std::string line;
    };
    // Some errors name the line of the key at fault (16 for `amout`), others the [[prize]] header
    // the fault belongs to (14 for a match no draw gives).
    const Bad bads[] = {
        {"no name", with(kGood, "name = \"Six\"\n", "\n"), "bad.toml:1: the game needs `name`"},
        {"empty name", with(kGood, "\"Six\"", "\"\""),
         "bad.toml:1: `name` must be text of 1 to 100 bytes without control characters"},
        {"misspelt key", with(kGood, "draws_per_week", "draws_a_week"),
         "bad.toml:3: unknown key `draws_a_week` in the game"},
        {"a key with a line end", with(kGood, "draws_per_week", "\"draws\\nper\tweek\""),
         "bad.toml:3: unknown key `draws\\nper\\tweek` in the game"},
        {"misspelt prize key", with(kGood, "amount = 10", "amout = 10"),
         "bad.toml:16: unknown key `amout` in [[prize]]"},
        {"no price", with(kGood, "price = 2.50\n", "\n"), "bad.toml:1: the game needs `price`"},
        {"zero price", with(kGood, "price = 2.50", "price = 0"),
         "bad.toml:2: `price` must be an amount more than 0 and at most 10,000,000,000"},
        {"negative price", with(kGood, "price = 2.50", "price = -2.50"),
         "bad.toml:2: `price` must be an amount more than 0 and at most 10,000,000,000"},
        {"price as text", with(kGood, "price = 2.50", "price = \"2.50\""),
         "bad.toml:2: `price` must be an amount more than 0 and at most 10,000,000,000"},
        {"fraction of a cent", with(kGood, "price = 2.50", "price = 2.505"),
         "bad.toml:2: `price` has more than two decimals"},
        {"no draws", with(kGood, "draws_per_week = 2", "draws_per_week = 0"),
         "bad.toml:3: `draws_per_week` must be a whole number from 1 to 10,080"},
        {"no jackpot amount", with(kGood, "jackpot = 1_000_000\n", "\n"),
         "bad.toml:1: the game needs `jackpot`"},
        {"no main drum", with(kGood, "[main]\npick = 6\nof = 49\n", "\n\n\n"),
         "bad.toml:1: the game needs `main`"},
        {"k above n", with(kGood, "pick = 6", "pick = 50"),
         "bad.toml:7: `pick` must be a whole number from 1 to 49"},
        {"k below 1", with(kGood, "pick = 6", "pick = 0"),
         "bad.toml:7: `pick` must be a whole number from 1 to 49"},
        {"n above 99", with(kGood, "of = 49", "of = 100"),
         "bad.toml:8: `of` must be a whole number from 1 to 99"},
        {"k as text", with(kGood, "pick = 6", "pick = \"6\""),
         "bad.toml:7: `pick` must be a whole number from 1 to 49"},
        {"bonus ball from an empty drum", with(kBonus, "of = 49", "of = 6"),
         "bad.toml:9: a bonus ball needs a number left in the drum: `pick` must be less than `of`"},
        {"bonus ball and second drum", with(kTwoDrums, "of = 49\n", "of = 49\nbonus_ball = true\n"),
         "bad.toml:11: a game has a second drum or a bonus ball, not both"},
        {"more matched than drawn", with(kGood, "main = 3", "main = 7"),
         "bad.toml:15: `main` must be a whole number from 0 to 6"},
        {"a match no draw gives", with(with(kGood, "of = 49", "of = 7"), "main = 3", "main = 4"),
         "bad.toml:14: no draw can give a ticket main = 4"},
        {"bonus ball with every number", with(kBonus, "main = 3\n", "main = 6\nbonus = true\n"),
         "bad.toml:15: no draw can give a ticket main = 6, bonus = true"},
        {"bonus in a game without one", with(kGood, "main = 3\n", "main = 3\nbonus = true\n"),
         "bad.toml:16: unknown key `bonus` in [[prize]]"},
        {"second drum not said", kTwoDrums, "bad.toml:14: [[prize]] needs `second`"},
        {"the same prize twice", with(kGood, "main = 3", "main = 6"),
         "bad.toml:14: this prize pays for main = 6, as the prize at line 10 does"},
        {"bonus either way overlaps bonus true",
         with(kBonus, "main = 3\n", "main = 5\nbonus = true\namount = 5\n[[prize]]\nmain = 5\n"),
         "bad.toml:19: this prize pays for main = 5, as the prize at line 15 does"},
        {"no jackpot tier", with(kGood, "amount = \"jackpot\"", "amount = 1_000_000"),
         "bad.toml:10: no prize is the jackpot: add a [[prize]] for every number matched with "
         "amount = \"jackpot\""},
        {"jackpot on a lesser tier", with(kGood, "amount = 10", "amount = \"jackpot\""),
         "bad.toml:14: the jackpot is for matching every number, not main = 3"},
        {"amount a word", with(kGood, "amount = 10", "amount = \"ten\""),
         "bad.toml:16: `amount` must be money or \"jackpot\""},
        {"prize not a table", "prize = 3\n" + kGood.substr(0, kGood.find("[[prize]]")),
         "bad.toml:1: `prize` must be a list of [[prize]] tables"},
        {"no prizes", kGood.substr(0, kGood.find("[[prize]]")),
         "bad.toml:1: the game needs `prize`"},
    };
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.what);
        const GameRead read = parseGameText(bad.text, "bad.toml");
        // The game must be absent, not merely joined by an error.
        EXPECT_FALSE(read.game);
        EXPECT_EQ(read.error, bad.line);
    }
}

// Text that is not TOML at all (a half-written line, invalid UTF-8, binary junk) is refused
// with the line the reading stopped at, in toml++'s words.
TEST(GameFileTest, TextThatIsNotTomlGivesTheLineItStopsAt)
{
    // Only the start of the error is fixed; after "not TOML: " come toml++'s own words, which are
    // not pinned here.
    struct Bad {
        const char* what;
        std::string text;
        std::string start;
    };
    const Bad bads[] = {
        {"a value missing", with(kGood, "price = 2.50", "price ="), "bad.toml:2: not TOML: "},
        {"invalid UTF-8", with(kGood, "\"Six\"", "\"S\xFF\xFEx\""), "bad.toml:1: not UTF-8 text"},
        {"an overlong form", with(kGood, "\"Six\"", "\"S\xC0\xAFx\""),
         "bad.toml:1: not UTF-8 text"},
        {"a surrogate", with(kGood, "of = 49", "of = 49 # \xED\xA0\x80"),
         "bad.toml:8: not UTF-8 text"},
        {"past U+10FFFF", with(kGood, "\"Six\"", "\"\xF4\x90\x80\x80\""),
         "bad.toml:1: not UTF-8 text"},
        {"cut short", with(kGood, "\"Six\"", "\"\xE2\x80\""), "bad.toml:1: not UTF-8 text"},
        {"a letter in a literal string", with(kGood, "\"Six\"", "'S\xC3\xAEx'"),
         "bad.toml:1: a character other than ASCII in a 'literal' string: write it in a "
         "\"double-quoted\" one"},
        {"a broken value before a quoted letter", "#\no=+\"\xC6\xB9", "bad.toml:2: not TOML: "},
        {"binary junk",
         std::string("\x7F"
                     "ELF\x02\x01\x01\x03\x04",
                     9),
         "bad.toml:1: not TOML: "},
        {"a word cut by a line end", with(kBonus, "bonus_ball = true", "bonus_ball = tr"),
         "bad.toml:9: not TOML: "},
        {"a letter with an accent in a key",
         with(kGood, "pick = 6",
              "p\xC3\xAE"
              "ck = 6"),
         "bad.toml:7: a character other than ASCII outside a one-line \"string\" or a comment"},
        {"a letter with an accent after a value", with(kGood, "pick = 6", "pick = 6\xC3\xA9"),
         "bad.toml:7: a character other than ASCII outside a one-line \"string\" or a comment"},
        {"a space other than ASCII",
         with(kGood, "pick = 6",
              "pick =\xE2\x80\x80"
              "6"),
         "bad.toml:7: a character other than ASCII outside a one-line \"string\" or a comment"},
        {"an escaped letter with an accent", with(kGood, "\"Six\"", "\"S\\\xC3\xA9\""),
         "bad.toml:1: a character other than ASCII after a backslash"},
        {"a multi-line string", with(kGood, "\"Six\"", "\"\"\"Six\\\n  \xC2\xA7\"\"\""),
         "bad.toml:2: a character other than ASCII outside a one-line \"string\" or a comment"},
        {"after a string that ends at its escaped quote",
         with(kGood, "\"Six\"", "\"S\\\"\" \xC3\xA9"),
         "bad.toml:1: a character other than ASCII outside a one-line \"string\" or a comment"},
        {"a line too long", with(kGood, "pick = 6", "pick = 6 #" + std::string(1000, '-')),
         "bad.toml:7: a line over 1,000 bytes: not a game file"},
        {"a NUL byte",
         with(kGood, "of = 49",
              std::string("of = 4\0"
                          "9",
                          8)),
         "bad.toml:8: not a text file (a NUL byte)"},
    };
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.what);
        const GameRead read = parseGameText(bad.text, "bad.toml");
        EXPECT_FALSE(read.game);
        // The prefix holds the file, the line and this program's part of the message.
        EXPECT_EQ(read.error.substr(0, bad.start.size()), bad.start) << read.error;
        // Each error must stay on one line, whatever toml++ says after the prefix.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
}

// A file over the bound is refused without being read to its end, and a file that cannot be
// read says why.
TEST(GameFileTest, FilesTooBigOrUnreadableAreRefused)
{
    // Uses a scratch directory under gtest's temporary directory, removed at the end.
    const auto dir = std::filesystem::path(testing::TempDir()) / "game_file_test";
    std::filesystem::create_directories(dir);
    const auto big = dir / "big.toml";
    {
        std::ofstream out(big, std::ios::binary);
        out << kGood << '#' << std::string(10'000'000, 'x') << '\n';
    }
    EXPECT_EQ(readGameFile(big).error, big.string() + ":1: over 65,536 bytes: not a game file");
    const auto missing = dir / "missing.toml";
    // The reasons given are the system's own wording for a missing path and for a directory opened
    // as a file.
    EXPECT_EQ(readGameFile(missing).error, missing.string() + ": No such file or directory");
    EXPECT_EQ(readGameFile(dir).error, dir.string() + ": Is a directory");
    // Every check above is an EXPECT, which does not end the test on failure, so the cleanup runs
    // even when a check fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
