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
binary="build/release/$program/$program"
if [[ ! -x "$binary" ]]; then
  echo "$0: $binary was not built; see the messages of scripts/setup.sh above." >&2
  exit 1
fi
exec "$binary"
