#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while (default 60 seconds):
#   scripts/fuzz.sh [seconds]
# New inputs collect in build/fuzz/corpus/<target>, seeded from fuzz/corpus/<target>;
# an input that breaks a target is saved in build/fuzz/findings/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
scripts/setup.sh fuzz

status=0
for target in conversions command_sequence fast_draws players_csv game_file game_play game_csv; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus" build/fuzz/findings
  echo "== ${target}_fuzzer for ${seconds}s"
  if ! "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/${target}-" "$corpus" "fuzz/corpus/$target"; then
    status=1
  fi
done
exit "$status"
