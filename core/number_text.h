#pragma once

#include <cstdint>
#include <string>

// Figures as people read them, in the windows and lottery-sim alike: digits in groups of
// three, as the help page prints its odds ("1 in 41,416,353"), with the marks the reader's
// locale writes them with ("1.234.567,8" in German). Machine outputs (CSV, JSON) never pass
// through here, and nor do the main form's figures, which keep the game's own formats.

// The mark between groups of three digits and the decimal mark.
struct NumberMarks {
    std::string group = ",";
    std::string decimal = ".";

    bool operator==(const NumberMarks&) const = default;
};

// The marks every figure below is written with: English's until a program sets the reader's,
// once at start before any thread reads them.
void useNumberMarks(const NumberMarks& marks);
const NumberMarks& numberMarks();

// The marks of the numeric locale the environment names (LC_ALL, LC_NUMERIC, LANG), read
// without changing the program's own locale; English's for the C locale, one the machine
// lacks, or one that groups with no mark.
NumberMarks environmentNumberMarks();

// A whole number with its digits grouped: "-1,234,567". Exact for every 64-bit value; a count
// or an amount of money is written from its integer, never through a double, which holds
// only 53 bits.
std::string groupDigits(std::int64_t value);
std::string groupDigits(std::uint64_t value);

// A figure that is not a whole number (a mean, a percentile), rounded to the nearest whole
// number (halves away from zero), then grouped; values beyond 64 bits are written in full
// ("100,000,000,000,000,000,000"), infinities as "∞" and "-∞". The value must not be NaN:
// each medium shows an unknown figure its own way.
std::string groupRounded(double value);

// A figure with this many decimals (0 to 99), its whole part grouped: "12,486.1", "5,606.49";
// a tie rounds away from zero (30.25 years is "30.3"). The value must be finite.
std::string groupFixed(double value, int decimals);

// Dollars without a sign, for a sentence that says which way the money went: "$5,610", and
// to the cent for an expectation: "$630.47".
std::string dollarsText(double value);
std::string dollarsAndCentsText(double value);

// An amount of a file game's money held in cents, its whole units grouped: "1,000", and with
// its cents where it has them or `withCents` asks for them ("2.50", "-1,234.05"). Exact for
// every 64-bit count of cents.
std::string centsText(std::int64_t cents, bool withCents = false);

// A chance or a share of players as a sentence gives it: a whole percent from 1 % to 99 %,
// and outside that as many figures as keep it from reading 0 % or 100 % when it is neither
// ("0.0053 %", "99.97 %"). lottery-sim's fixed-width tables give every share to two decimals
// instead, a column's figures lining up; that form is the table's own and lives there.
std::string percentText(double share);
// As percentText, with one decimal from 1 % to 10 % ("1.0 %", "7.4 %"), where a whole percent
// would say too little of a lifetime's chances.
std::string sharePercentText(double share);

// A chance as the help page prints odds, the tickets per hit rounded and grouped: "1 in
// 41,416,353"; "never" for a chance of 0.
std::string oneIn(double chance);
