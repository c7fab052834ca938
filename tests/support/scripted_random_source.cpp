/*
 * Serves queued floats to next in first-in order, and turns wanted numbers into floats through
 * valueFor, so a test can script draws by the numbers it wants.
 */
#include "scripted_random_source.h"

#include <gtest/gtest.h>

float ScriptedRandomSource::next()
{
    ++drawn;
    if (values.empty()) {
        // drawn was already counted, so the message includes the draw that failed; the non-fatal
        // failure lets the test run on with 0.
        ADD_FAILURE() << "the scripted random source ran dry after " << drawn << " values";
        return 0.0f;
    }
    const float value = values.front();
    values.pop_front();
    return value;
}

void ScriptedRandomSource::queueValues(std::initializer_list<float> list)
{
    values.insert(values.end(), list.begin(), list.end());
}

void ScriptedRandomSource::queueNumbers(Formula formula, std::initializer_list<int> numbers)
{
    for (const int n : numbers) {
        values.push_back(valueFor(formula, n));
    }
}

void ScriptedRandomSource::queueVantorSet(std::initializer_list<int> mains, int mega)
{
    queueNumbers(Formula::VantorMain, mains);
    values.push_back(valueFor(Formula::VantorMega, mega));
}

float valueFor(Formula formula, int n)
{
    // The middle of the interval of R that gives n.
    switch (formula) {
    // For n = 3 this gives 2.5/47, the middle of [2/47, 3/47).
    case Formula::VantorMain: return (static_cast<float>(n) - 0.5f) / 47.0f;
    case Formula::VantorMega: return (static_cast<float>(n) - 0.5f) / 27.0f;
    case Formula::Tindra:
        // 1 and 40 own half-width intervals at the ends of [0, 1).
        if (n == 1) {
            return 0.25f / 39.0f;
        }
        if (n == 40) {
            return 38.75f / 39.0f;
        }
        // For n = 2 this gives 1/39, the middle of an interval a full 1/39 wide.
        return (static_cast<float>(n) - 1.0f) / 39.0f;
    }
    return 0.0f;
}
