#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/window_surface.h"
#include "game_messages.h"

// A text a user might type into any box, with what each kind of box makes of it.
struct TypedInput {
    std::string name;
    std::string text;
    // The number a main number box plays; nullopt: the game's message, nothing starts.
    std::optional<int> asNumber;
    // The Vantor Mega box: the number played, or the Mega message.
    std::optional<int> asMega;
    // txtText8: the tickets a week the next tick reads (1 for anything not a number).
    std::int64_t asTicketsPerWeek;
};

// Empty, blank, malformed, signed, fractional, huge, very long and non-ASCII texts.
inline const std::vector<TypedInput>& typedInputs()
{
    static const std::vector<TypedInput> inputs{
        {"empty", "", std::nullopt, std::nullopt, 1},
        {"blanks only", "    ", std::nullopt, std::nullopt, 1},
        {"a tab between blanks", " \t ", std::nullopt, std::nullopt, 1},
        {"letters", "abc", std::nullopt, std::nullopt, 1},
        {"digits then letters", "12abc", std::nullopt, std::nullopt, 1},
        {"exponent", "1e9", std::nullopt, std::nullopt, 1'000'000'000},
        {"minus zero", "-0", 0, std::nullopt, 0},
        {"plus sign", "+7", 7, 7, 7},
        {"half, rounded to even", "26.5", 26, 26, 26},
        {"eleven digits", "99999999999", std::nullopt, std::nullopt, 1},
        {"10,000 nines", std::string(10'000, '9'), std::nullopt, std::nullopt, 1},
        {"10,000 characters, leading zeros", std::string(9'998, '0') + "12", 12, 12, 12},
        {"10,000 letters", std::string(10'000, 'x'), std::nullopt, std::nullopt, 1},
        {"full-width digits", "\xEF\xBC\x91\xEF\xBC\x92", std::nullopt, std::nullopt, 1},  // "１２"
        {"minus sign U+2212", "\xE2\x88\x92" "7", std::nullopt, std::nullopt, 1},
        {"accented letters", "z\xC3\xA9ro", std::nullopt, std::nullopt, 1},  // "zéro"
    };
    return inputs;
}

// The messages Play Own Numbers shows when `box` holds the input and every other number
// box a number the game plays.
inline std::vector<std::string> ownNumbersMessages(bool vantor, TextBox box, const TypedInput& input)
{
    if (box == TextBox::txtSix) {
        return input.asMega ? std::vector<std::string>{} : std::vector{messages::kVantorMega};
    }
    if (input.text.empty()) {
        // Only the first three Vantor boxes and the first Tindra box have an empty-box message.
        switch (box) {
        case TextBox::txtText6: return {vantor ? messages::kVantorFirst : messages::kTindra};
        case TextBox::txtSec: return vantor ? std::vector{messages::kVantorSecond} : std::vector<std::string>{};
        case TextBox::txtThird: return vantor ? std::vector{messages::kVantorThird} : std::vector<std::string>{};
        default: return {};
        }
    }
    if (input.asNumber) {
        return {};
    }
    return {vantor ? messages::kVantorFirst : messages::kTindra};
}
