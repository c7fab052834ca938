#pragma once

#include <cstdint>
#include <string>

// Figures as people read them, in the windows and lottery-sim alike: digits in groups of
// three, as the help page prints its odds ("1 in 41,416,353"). Machine outputs (CSV, JSON)
// never pass through here.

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

// A chance as the help page prints odds, the tickets per hit rounded and grouped: "1 in
// 41,416,353"; "never" for a chance of 0.
std::string oneIn(double chance);
