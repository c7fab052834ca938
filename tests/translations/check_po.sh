#!/bin/sh
# Fails when a text of the Qt-free code has no translation in a catalogue: collects the marked
# texts as `update_po` does, merges them into a copy of each catalogue and names every message
# that is untranslated or fuzzy there. The catalogues themselves are never written.
#
# usage: check_po.sh CATALOGUE.po... -- XGETTEXT-ARGUMENTS... (without -o)
# exit: 0 every message translated, 1 some not (each named on a line), 2 the check could not run
set -u

catalogues=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    catalogues="$catalogues $1"
    shift
done
if [ $# -eq 0 ] || [ -z "$catalogues" ]; then
    echo "usage: $0 CATALOGUE.po... -- XGETTEXT-ARGUMENTS..." >&2
    exit 2
fi
shift

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
trap 'exit 2' HUP INT TERM

xgettext -o "$work/all.pot" "$@" || exit 2
status=0
for catalogue in $catalogues; do
    name=$(basename "$catalogue")
    msgmerge --quiet --no-fuzzy-matching -o "$work/$name" "$catalogue" "$work/all.pot" || exit 2
    for kind in untranslated only-fuzzy; do
        missing=$(msgattrib --"$kind" --no-obsolete --no-wrap "$work/$name" |
                  sed -n 's/^msgid "\(..*\)"$/\1/p')
        if [ -n "$missing" ]; then
            echo "$missing" | sed "s/^/$name: ${kind#only-}: /"
            status=1
        fi
    done
done
exit $status
