#!/usr/bin/env bash
# Builds one program and starts it: vantor (the default) or tindra; arguments after the
# program's name go to it (scripts/run.sh tindra --seed 7). Only that program is built, with
# the run preset in build/run (no tests, benchmarks or LTO); what the build needs is installed
# first, where apt is there.
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-vantor}"
case "$program" in
  vantor|tindra) ;;
  *) echo "usage: $0 [vantor|tindra] [program arguments]" >&2; exit 2 ;;
esac
shift || true
scripts/setup.sh run "$program" >&2
echo "== Starting build/run/$program/$program" >&2
exec "build/run/$program/$program" "$@"
