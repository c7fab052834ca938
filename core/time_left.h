#pragma once

#include <cstdint>
#include <string>

// How long a run of players has left, as lottery-sim's progress line and the Many Players
// window both say it.

// Seconds left if the players still to finish take as long each as those finished so far
// did: elapsed seconds scaled by (total - done) / done. Infinite before the first player
// finishes, when there is nothing to go by; 0 once all have.
double secondsLeft(double elapsedSeconds, std::int64_t done, std::int64_t total);

// A span of seconds as a clock reads it, whole seconds: "0:42", "12:05", "1:02:03"; "?" for a
// span not known (infinite or NaN).
std::string clockText(double seconds);
