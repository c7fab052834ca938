#pragma once

// Registers the file games' benchmarks (game_play_benchmark.cpp) beside the ticks' ones, so
// that one run measures both games' batches and the file games at once.
void registerGamePlayBenchmarks();
