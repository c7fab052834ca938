/*
 * Turns random values into lottery numbers by each formula's rule, and fills a set with pairwise
 * distinct numbers. drawDistinct draws every element through drawNumber, which takes one value
 * from the source and maps it with applyFormula. firstCollision then names where redrawing
 * restarts, and this repeats until no two elements are equal.
 */
#include "number_draws.h"

#include <cassert>
#include <cmath>

#include "random_source.h"

Number applyFormula(Formula formula, float r)
{
    // Double arithmetic is exact for a float times a small integer, so the results
    // never round up past the top of the range.
    const FormulaRule rule = formulaRule(formula);
    const double x = static_cast<double>(r) * static_cast<double>(rule.multiplier);
    if (rule.rounding == FormulaRule::Rounding::Floor) {
        // With multiplier 47, R = 0.5 gives floor(23.5) + 1 = 24.
        return static_cast<Number>(std::floor(x) + 1.0);
    }
    // With multiplier 39, R = 0.5 gives 20.5, which the default rounding mode takes to the even
    // 20.
    return static_cast<Number>(std::nearbyint(x + 1.0));
}

Number drawNumber(RandomSource& source, Formula formula)
{
    return applyFormula(formula, source.next());
}

std::size_t firstCollision(std::span<const Number> set)
{
    // Writing i + 1 < size instead of i < size - 1 keeps an empty set from wrapping the unsigned
    // subtraction.
    for (std::size_t i = 0; i + 1 < set.size(); ++i) {
        for (std::size_t j = i + 1; j < set.size(); ++j) {
            if (set[i] == set[j]) {
                return j;
            }
        }
    }
    return set.size();
}

void drawDistinct(RandomSource& source, std::span<const Formula> layout, std::span<Number> out)
{
    assert(out.size() >= layout.size());
    const std::span<Number> set = out.first(layout.size());
    std::size_t from = 0;
    while (from < set.size()) {
        for (std::size_t i = from; i < set.size(); ++i) {
            set[i] = drawNumber(source, layout[i]);
        }
        // Elements before the returned index are kept. A result of set.size() means no collision
        // and ends the loop.
        from = firstCollision(set);
    }
}
