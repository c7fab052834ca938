#!/usr/bin/env bash
# Builds the Debian packages from a build tree and fails on any lintian tag, pedantic ones
# included:  tests/packaging/lintian_check.sh BUILD_DIR
set -euo pipefail

build="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
ls -l "$out"/*.deb
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$out"/*.deb
echo "lintian: no tags"
