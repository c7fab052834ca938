#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "words.h"

// The law of a sum of independent tickets' nets, worked out exactly (by convolution, each
// chance a sum of products of chances) for every lifetime law: the built-in games' and the
// file games'. Nets are whole numbers of some unit of money the caller chooses.

// A net and its chance; a law lists each net once, ascending.
struct Net {
    std::int64_t value;
    double chance;

    auto operator<=>(const Net&) const = default;
};
using NetLaw = std::vector<Net>;

// The law of the sum of n independent nets of law `one`, nets less likely than 1e-20 and tails
// below 1e-19 left out; nothing when it would take more than a couple of seconds. Takes up to
// two threads.
std::optional<NetLaw> sumOfIndependent(const NetLaw& one, std::int64_t n);

// Why a spread of net results is not given when sumOfIndependent gives up, as a user reads it
// (in English: words("Law", ...) says it in the reader's language where it is shown).
inline constexpr const char* kSpreadTooLong =
    WORDS_NOOP("Law",
               "Working out the spread of net results exactly would take too long for this many "
               "tickets; the players' own figures show it.");

// The chance of at least one jackpot in `trials` independent trials of this chance each.
double anyJackpot(double chance, double trials);
// The chance of more than one jackpot: at least one trial won, less exactly one won where it
// wins one jackpot alone. `single` of the trials win one jackpot each; the rest win several
// at once (copies of one ticket in one draw).
double severalJackpots(double chance, double trials, double single);
