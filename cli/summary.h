#pragma once

#include "cli/arguments.h"

// lottery-sim summary [--json] FILE...: the summary of a run from the CSV files of its shards.
void setupSummary(CLI::App& app, Command& chosen);
