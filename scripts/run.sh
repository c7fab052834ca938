#!/usr/bin/env bash
# Sets everything up and starts a program: vantor (the default) or tindra.
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-vantor}"
case "$program" in
  vantor|tindra) ;;
  *) echo "usage: $0 [vantor|tindra]" >&2; exit 2 ;;
esac
scripts/setup.sh release >&2
if [[ -x "build/release/$program/$program" ]]; then
  exec "build/release/$program/$program"
fi
echo "The $program window is not built yet; running the tick benchmark instead." >&2
exec build/release/bench/tick_benchmark
