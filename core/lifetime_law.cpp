#include "lifetime_law.h"

#include <algorithm>
#include <stdexcept>

double LifetimeLaw::atMost(std::int64_t value) const
{
    double sum = 0;
    for (std::size_t i = 0; i < netValues.size() && netValues[i] <= value; ++i) {
        sum += netChances[i];
    }
    return sum;
}

std::int64_t LifetimeLaw::quantile(double share) const
{
    double sum = 0;
    for (std::size_t i = 0; i < netValues.size(); ++i) {
        sum += netChances[i];
        if (sum >= share) {
            return netValues[i];
        }
    }
    return netValues.empty() ? 0 : netValues.back();
}

LifetimeLaw lifetimeLaw(const GameRules&, const PlayersSetup& setup)
{
    if (setup.horizon.kind == HorizonKind::Jackpot) {
        throw std::invalid_argument("a run until the jackpot has no lifetime law");
    }
    LifetimeLaw law;
    law.why = "not computed yet";
    return law;
}
