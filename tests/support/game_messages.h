#pragma once

#include <string>

// The message boxes of Play Own Numbers, spelled out here so a test catches any change to
// the texts the games show (blanks included).
namespace messages {
inline const std::string kVantorFirst =
    " You must Enter Numbers from 1  to 47 to play in 5 boxes & Bonus Number from 1 to 27 in "
    "Gold Box!";
inline const std::string kVantorSecond =
    " You Must Enter Numbers from 1 to 47 to Play in 5 Boxes & Bonus Number From 1 to 27 in "
    "Gold Box!";
inline const std::string kVantorThird =
    "You Must Enter Numbers From 1 to 47 to Play In 5 Boxes and Bonus Number From 1 to 27 in "
    "Gold Box!";
inline const std::string kVantorMega = " You Must Enter A Bonus Number From 1 to 27!";
inline const std::string kTindra = " You must Enter Numbers Between 1 and 40 to play in all 5 boxes!";
}  // namespace messages
