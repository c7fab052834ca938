#!/bin/bash
# Runs every command of commands.txt with the lottery-sim given, in order in one scratch
# folder, and compares its standard output, standard error and exit status with
# expected/NN.txt. What varies from run to run is masked: the version, the seconds and the
# speed of a run. With --update the expected files are written instead.
#   check.sh LOTTERY_SIM [--update]
set -u
program=$(realpath "$1")
update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/work" "$scratch/got"
# The example game files, for the commands that play one.
cp "$here"/../../../games/*.toml "$scratch/work/"
ln -s "$program" "$scratch/bin/lottery-sim"
# Run as root, the commands run as nobody, as a user would run them: what they read and
# write is theirs alone. The scratch folder is this script's own.
as_user=()
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null; then
    chmod 755 "$scratch" "$scratch/bin"
    chmod 777 "$scratch/work"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

mask() {
    sed -E -e 's/lottery-sim [0-9]+\.[0-9]+\.[0-9]+[^ :]*/lottery-sim VERSION/' \
        -e 's/"version": "[^"]*"/"version": "VERSION"/' \
        -e 's/ in [0-9.]+ s \([0-9.]+ million a second\)/ in S s (M million a second)/' \
        -e 's/"seconds": [0-9.e+-]+/"seconds": S/'
}

failed=0
number=0
while IFS= read -r command; do
    [[ -z "$command" || "$command" == \#* ]] && continue
    number=$((number + 1))
    name=$(printf '%02d.txt' "$number")
    (cd "$scratch/work" &&
        PATH="$scratch/bin:$PATH" "${as_user[@]}" bash -c "$command" >"$scratch/out" \
            2>"$scratch/err" </dev/null)
    status=$?
    {
        printf '$ %s\n--- stdout\n' "$command"
        mask <"$scratch/out"
        printf -- '--- stderr\n'
        mask <"$scratch/err"
        printf -- '--- exit %d\n' "$status"
    } >"$scratch/got/$name"
    if [[ "$update" == --update ]]; then
        cp "$scratch/got/$name" "$here/expected/$name"
    elif ! diff -u "$here/expected/$name" "$scratch/got/$name"; then
        failed=1
    fi
done <"$here/commands.txt"
if [[ "$update" != --update && -n $(ls "$here/expected" | sed -n "$((number + 1)),\$p") ]]; then
    echo "expected files without a command: $(ls "$here/expected" | sed -n "$((number + 1)),\$p")"
    failed=1
fi
exit $failed
