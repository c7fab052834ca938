#pragma once

#include <ostream>

#include "cli/report.h"

// lottery-sim's summary as JSON, for programs: the same figures as the table, never
// following the locale. `law` is that of a run played for a horizon, else null.
void printJsonReport(std::ostream& out, const Report& report, const PlayersSummary& summary,
                     const LifetimeLaw* law);
