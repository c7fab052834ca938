#!/bin/sh
# Fails when a window string has no translation in a catalogue: brings a copy of each catalogue
# up to date with the code, as `update_translations` would, and names every message that is
# new to the catalogue or still unfinished. The catalogues themselves are never written.
#
# usage: check_catalogues.sh LUPDATE CATALOGUE.ts... -- LUPDATE-ARGUMENTS...
# exit: 0 every message translated, 1 some not (each named on a line), 2 the check could not run
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 LUPDATE CATALOGUE.ts... -- LUPDATE-ARGUMENTS..." >&2
    exit 2
fi
lupdate=$1
shift
catalogues=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    catalogues="$catalogues $1"
    shift
done
if [ $# -eq 0 ] || [ -z "$catalogues" ]; then
    echo "usage: $0 LUPDATE CATALOGUE.ts... -- LUPDATE-ARGUMENTS..." >&2
    exit 2
fi
shift

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
trap 'exit 2' HUP INT TERM

copies=
for catalogue in $catalogues; do
    if [ ! -r "$catalogue" ]; then
        echo "$0: cannot read $catalogue" >&2
        exit 2
    fi
    copy="$work/$(basename "$catalogue")"
    cp "$catalogue" "$copy" || exit 2
    copies="$copies $copy"
done

# One run over every catalogue, as qt_add_lupdate does.
# shellcheck disable=SC2086 # the catalogue lists hold paths without blanks, one a word
if ! "$lupdate" "$@" -ts $copies >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    echo "$0: lupdate failed" >&2
    exit 2
fi

# lupdate writes one element a line; a source text may run over several lines. A message is
# keyed by its context, source text and comment (a disambiguation). Names each message the
# updated copy holds unfinished, as the code writes it, and whether it is new to the catalogue.
name_unfinished() {
    awk -v catalogue="$(basename "$1")" '
        function text(line) {
            gsub(/<[^>]*>/, "", line)
            gsub(/&lt;/, "<", line); gsub(/&gt;/, ">", line); gsub(/&quot;/, "\"", line)
            gsub(/&apos;/, "\047", line); gsub(/&amp;/, "\\&", line)
            return line
        }
        FNR == 1 { original = (NR == FNR) }
        { line = $0 }
        /^[ \t]*</ { sub(/^[ \t]+/, "", line) }
        /<name>/ { context = text(line) }
        /<message/ { source = ""; comment = ""; insource = 0 }
        /<source>/ { insource = 1; fresh = 1; source = line }
        insource && !fresh { source = source "\n" $0 }
        /<\/source>/ { insource = 0; source = text(source) }
        /<comment>/ { comment = text(line) }
        /<translation/ {
            key = context SUBSEP source SUBSEP comment
            if (original) {
                known[key] = 1
            } else if ($0 ~ /type="unfinished"/) {
                shown = comment == "" ? source : source " (" comment ")"
                gsub(/\n/, "\\n", shown)
                printf "%s: %s in %s: %s\n", catalogue, (key in known) ? "unfinished" : "new",
                       context, shown
            }
        }
        { fresh = 0 }
    ' "$1" "$2"
}

: >"$work/missing"
for catalogue in $catalogues; do
    name_unfinished "$catalogue" "$work/$(basename "$catalogue")" >>"$work/missing" || exit 2
done
if [ -s "$work/missing" ]; then
    cat "$work/missing"
    echo "Translate the messages named above (update_translations brings the catalogues up to date)."
    exit 1
fi
