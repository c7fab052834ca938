#pragma once

#include <deque>
#include <initializer_list>

#include "core/number_draws.h"
#include "core/random_source.h"

// Hands out exactly the values a test queues, and records reseeds. Running dry is a
// test failure: it means the code drew more values than the test expected.
class ScriptedRandomSource final : public RandomSource {
public:
    float next() override;
    void reseed() override { ++reseeds; }

    void queueValues(std::initializer_list<float> values);
    // Queues the values that make the formula give each number, in order.
    void queueNumbers(Formula formula, std::initializer_list<int> numbers);
    // A Vantor set: five main numbers, then the Mega number.
    void queueVantorSet(std::initializer_list<int> mains, int mega);

    std::size_t remaining() const { return values.size(); }

    std::deque<float> values;
    int reseeds = 0;
    int drawn = 0;
};

// A value R for which the formula gives n.
float valueFor(Formula formula, int n);
