#!/usr/bin/env bash
# Proves the Debian packages on a fresh, minimal Debian 12: debootstraps a root, installs the
# packages into it with apt-get (which brings in what they depend on), runs lottery-sim
# --version and a small run, starts vantor under xvfb-run and takes a screenshot, then purges
# the packages and what they brought in and checks that nothing of them is left.
#   sudo scripts/fresh-root-check.sh [DEB...]        (default: build/packages/*.deb)
# Build the packages first:  cpack --config build/release/CPackConfig.cmake -B build/packages
# Needs root, debootstrap, xvfb-run, xwininfo and imagemagick's import, and Debian's mirror;
# with openbox on the host the window is maximized as on a desktop (without a window manager
# it opens at its smallest).
# Environment:
#   LOTTERY_ROOT_TARBALL=FILE  start from this tarball of a debootstrapped root, and save the
#                              root there when the file is not there yet (saves minutes)
#   LOTTERY_DISPLAY=N          X display number for xvfb-run (default: the first free one)
#   LOTTERY_SHOT=FILE          the screenshot (default build/fresh-root-vantor.png)
set -euo pipefail
cd "$(dirname "$0")/.."

debs=("$@")
((${#debs[@]})) || debs=(build/packages/*.deb)
for deb in "${debs[@]}"; do
  [[ -f $deb ]] || { echo "$0: no package $deb; build them first (see the top of $0)" >&2; exit 2; }
done
[[ $(id -u) -eq 0 ]] || { echo "$0: run as root (debootstrap and chroot need it)" >&2; exit 2; }
shot="${LOTTERY_SHOT:-build/fresh-root-vantor.png}"
mkdir -p "$(dirname "$shot")"

root=$(mktemp -d /tmp/fresh-root.XXXXXX)
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
    # A bound host folder still there would be emptied with the root: keep the root then.
    if mountpoint -q "${mounts[i]}"; then
      echo "$0: ${mounts[i]} is still mounted; $root is left for you to remove" >&2
      return
    fi
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
in_root() { chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
                   LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
started=$SECONDS
say() { printf '== [%4d s] %s\n' $((SECONDS - started)) "$*"; }

tarball="${LOTTERY_ROOT_TARBALL:-}"
if [[ -n $tarball && -f $tarball ]]; then
  say "Unpacking the debootstrapped root $tarball into $root"
  tar -C "$root" -xf "$tarball"
else
  say "Debootstrapping a minimal Debian 12 into $root (a few minutes)"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.log" 2>&1 ||
    { tail -n 20 "$root.log" >&2; exit 1; }
  rm -f "$root.log"
  [[ -z $tarball ]] || tar -C "$root" -cf "$tarball" .
fi
for fs in proc sys dev tmp/.X11-unix; do
  mkdir -p "$root/$fs"
  case $fs in
    proc) mount -t proc proc "$root/proc" ;;
    dev) mount --rbind /dev "$root/dev"; mount --make-rslave "$root/dev" ;;
    *) mkdir -p "/$fs"; mount --bind "/$fs" "$root/$fs" ;;
  esac
  mounts+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

# What is in the root before: every package, and every file outside caches and logs.
files_now() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
     -o -path ./run -o -path ./var/cache -o -path ./var/log -o -path ./var/lib/apt \
     -o -path ./root \) -prune -o -print | sort)
}
packages_now() { in_root dpkg-query -W -f='${Package} ${Version}\n' | sort; }
trap 'rm -f "$root".files-* "$root".packages-* "$root.ours"; cleanup' EXIT
files_now >"$root.files-before"
packages_now >"$root.packages-before"

mkdir -p "$root/debs"
cp "${debs[@]}" "$root/debs/"
inside=()
for deb in "${debs[@]}"; do inside+=("/debs/$(basename "$deb")"); done
say "Installing ${inside[*]} with apt-get"
in_root apt-get update -qq
in_root apt-get install -y -q "${inside[@]}" >"$root/install.log" 2>&1 ||
  { tail -n 30 "$root/install.log"; exit 1; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$root/install.log"
grep -E '^(Need to get|After this operation)' "$root/install.log" || true
in_root dpkg-query -W -f='${Package} ${Version} ${Installed-Size} KiB\n' vantor tindra lottery-sim

say "lottery-sim --version, and a small run"
in_root lottery-sim --version
in_root lottery-sim tindra --players 20 --seed 42

say "Starting vantor under xvfb-run; screenshot to $shot"
display_args=(-a)
[[ -z ${LOTTERY_DISPLAY:-} ]] || display_args=(-n "$LOTTERY_DISPLAY")
# The X server runs on the host and vantor in the root, through the bound /tmp/.X11-unix;
# -ac lets the root's program in without the host's authority file.
xvfb-run "${display_args[@]}" -s "-ac -screen 0 1280x900x24" bash -c '
  root=$1 shot=$2
  wm=
  if command -v openbox >/dev/null; then openbox & wm=$!; sleep 1; fi
  chroot "$root" env -i HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" /usr/games/vantor \
    >"$root/vantor.log" 2>&1 &
  pid=$!
  for ((i = 0; i < 100; i++)); do
    xwininfo -root -tree 2>/dev/null | grep -q "Vantor Lotto Simulator" && break
    kill -0 "$pid" 2>/dev/null || { echo "vantor ended:"; cat "$root/vantor.log"; exit 1; }
    sleep 0.2
  done
  sleep 2  # let it draw
  xwininfo -root -tree | grep -E "\"[^\"]+\": \(\"vantor\" \"vantor\"\)" | sed "s/^ */   window: /"
  import -window root "$shot"
  kill "$pid"; wait "$pid" || true
  [[ -z $wm ]] || kill "$wm"
  if [[ -s $root/vantor.log ]]; then echo "vantor said:"; cat "$root/vantor.log"; fi
' _ "$root" "$shot"
echo "   screenshot: $shot"

# What the packages hold, to tell their leftovers from those of what they brought in.
in_root dpkg-query -L vantor tindra lottery-sim | sed 's|^|.|' | sort -u >"$root.ours"
say "Purging the packages and what they brought in"
in_root apt-get purge -y -q vantor tindra lottery-sim >"$root/purge.log" 2>&1 ||
  { tail -n 30 "$root/purge.log"; exit 1; }
in_root apt-get autoremove --purge -y -q >>"$root/purge.log" 2>&1
rm -rf "$root/debs" "$root/install.log" "$root/purge.log" "$root/vantor.log"
status=0
if ! diff "$root.packages-before" <(packages_now) >"$root.packages-diff"; then
  echo "Packages not as before:"; cat "$root.packages-diff"; status=1
fi
files_now | comm -13 "$root.files-before" - >"$root.files-new"
# Ours: a path the packages held or one naming them. The rest was made by the maintainer
# scripts of what they brought in (systemd's machine-id, the messagebus user's shadow
# backups, ...), which Debian leaves on purge; it is listed, not failed.
grep -Fx -f "$root.ours" "$root.files-new" >"$root.files-ours" || true
grep -iE 'vantor|tindra|lottery|dunmere' "$root.files-new" >>"$root.files-ours" || true
if [[ -s $root.files-ours ]]; then
  echo "Files of the packages left after the purge:"; sort -u "$root.files-ours"; status=1
fi
if [[ -s $root.files-new ]]; then
  echo "   left by the purged dependencies' own maintainer scripts (Debian keeps these):"
  grep -vxF -f "$root.files-ours" "$root.files-new" | sed 's/^/     /' || true
fi
((status)) || say "Nothing of the packages is left, and the root's packages are exactly as before"
exit "$status"
