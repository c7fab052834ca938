#!/usr/bin/env bash
# Installs what the build needs (Debian packages, only those missing), then configures and
# builds the given preset (default: dev; also run, release, asan, tsan, fuzz), or only the
# given targets of it:
#   scripts/setup.sh [preset [target...]]
# Where there is no apt (another distribution), nothing is installed: the build goes ahead
# when the tools and libraries are there, and what is missing is named otherwise.
set -euo pipefail

preset="${1:-dev}"
shift || true
targets=("$@")
cd "$(dirname "$0")/.."

# What the programs need to build and run.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  fonts-liberation2 fonts-dancingscript fonts-dejavu-core
  libcli11-dev nlohmann-json3-dev libhwy-dev libtomlplusplus-dev
)
case "$preset" in
  run) ;;
  # GCC's sanitizer runtimes; g++ pulls them in already, named here to say what asan uses.
  asan) packages+=(libgtest-dev libgmock-dev dbus-daemon appstream desktop-file-utils
                   libasan8 libubsan1 liblsan0 locales) ;;
  # GCC's ThreadSanitizer runtime, for the players engine's threaded tests.
  tsan) packages=(g++ cmake ninja-build gettext libgtest-dev libgmock-dev libcli11-dev
                  nlohmann-json3-dev libhwy-dev libtomlplusplus-dev libtsan2) ;;
  # The fuzz targets build with clang and link libFuzzer and its sanitizer runtimes.
  fuzz) packages=(clang libclang-rt-14-dev cmake ninja-build gettext libhwy-dev libtomlplusplus-dev) ;;
  # The tests, benchmarks, manual pages, and the packages' checks.
  # tools/atspi_listen.py, what screen readers are told, wants the accessibility bus, Python's
  # D-Bus and GLib, and a display to drive the window on.
  *) packages+=(libgtest-dev libgmock-dev libbenchmark-dev dbus-daemon appstream
                desktop-file-utils help2man lintian locales
                at-spi2-core python3-dbus python3-gi xvfb xdotool) ;;
esac

step_started=$SECONDS
step() { # announces a step and how long it takes
  echo "== $*"
  step_started=$SECONDS
}
step_done() {
  echo "   done in $((SECONDS - step_started)) s"
}

# Shows apt's progress as one line on a terminal, counted from its output (its full output
# goes to build/apt.log). APT::Status-Fd would say more, but a maintainer script writing to
# the same descriptor fails, and sudo closes any other.
apt_progress() {
  local line total=0 got=0 unpacked=0 set_up=0
  while IFS= read -r line; do
    case "$line" in
      *" newly installed, "*) total="${line#* upgraded, }" total="${total%% newly*}" ;;
      Get:*) got=$((got + 1)) ;;
      "Unpacking "*) unpacked=$((unpacked + 1)) ;;
      "Setting up "*) set_up=$((set_up + 1)) ;;
      *) continue ;;
    esac
    [[ ! -t 1 ]] || printf '\r\033[K   %s packages: %d downloaded, %d unpacked, %d set up' \
                           "$total" "$got" "$unpacked" "$set_up"
  done
  [[ ! -t 1 ]] || printf '\r\033[K'
}

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
      missing+=("$p")
    fi
  done
  ((${#missing[@]})) || return 0
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [[ $(id -u) -ne 0 ]]; then
    # sudo resets the environment, so the variable goes after it.
    apt=(sudo DEBIAN_FRONTEND=noninteractive apt-get)
  fi
  mkdir -p build
  local log=build/apt.log
  step "Installing ${#missing[@]} Debian packages and what they need: ${missing[*]}" \
       "(on a fresh Debian 12 some 210 packages, 3 to 8 minutes, most of it unpacking; log: $log)"
  : >"$log"
  if ! "${apt[@]}" update -qq >>"$log" 2>&1 ||
     ! "${apt[@]}" install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}" \
         2>&1 | tee -a "$log" | apt_progress; then
    echo "apt-get failed; the end of $log:" >&2
    tail -n 20 "$log" >&2
    return 1
  fi
  step_done
}

# Without apt: the tools must be there already; CMake names a missing library.
check_tools() {
  local missing=() tool
  for tool in cmake ninja c++; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    echo "$0: no apt-get here, and ${missing[*]} not found: install them (and the libraries" \
         "README.md lists for your distribution) with your package manager." >&2
    exit 1
  fi
}

if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
  install_missing
else
  echo "== No apt-get: installing nothing, building with what is installed"
  check_tools
fi

mkdir -p build
step "Configuring the $preset preset in build/$preset (about 10 to 30 seconds)"
if ! cmake --preset "$preset" >"build/configure-$preset.log" 2>&1; then
  grep -v '^--' "build/configure-$preset.log" >&2 || true
  echo "$0: configuring failed; above is what CMake missed. README.md (Building by hand)" \
       "names the packages for Debian, Fedora and Arch." >&2
  exit 1
fi
step_done

if ((${#targets[@]})); then
  step "Building ${targets[*]} (the first time about 3 CPU minutes: 2 minutes on two idle cores, far longer on a busy machine; seconds after)"
  cmake --build --preset "$preset" --target "${targets[@]}"
else
  step "Building everything in build/$preset (the first time some 15 CPU minutes, far longer on a busy machine)"
  cmake --build --preset "$preset"
fi
step_done
