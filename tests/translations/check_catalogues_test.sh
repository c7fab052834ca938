#!/bin/sh
# The catalogue check names each message a catalogue lacks or leaves unfinished, exactly as the
# code writes it, passes a complete catalogue, never writes the catalogue, and fails rather
# than passes when lupdate cannot run.
#   check_catalogues_test.sh LUPDATE
set -u
lupdate=$1
here=$(cd "$(dirname "$0")" && pwd)
check="$here/check_catalogues.sh"
sample="$here/sample_strings.cpp"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/fresh" "$work/case"

# A complete catalogue of the sample strings: every message given a translation.
if ! "$lupdate" -no-obsolete -locations none "$sample" -ts "$work/fresh/sample_de.ts" \
    >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    exit 1
fi
sed -e 's|<translation type="unfinished">|<translation>|' \
    -e 's|<translation></translation>|<translation>x</translation>|' \
    -e 's|<numerusform></numerusform>|<numerusform>x</numerusform>|' \
    "$work/fresh/sample_de.ts" >"$work/complete.ts"

# Applies an edit to the one message whose lines hold PATTERN: drop removes it, unfinish
# marks its translation unfinished.
edit_message() { # EDIT PATTERN
    awk -v edit="$1" -v pattern="$2" '
        /<message/ { block = ""; inblock = 1 }
        inblock { block = block $0 "\n"; if (index($0, pattern)) { hit = 1 } }
        !inblock { print }
        /<\/message>/ {
            inblock = 0
            if (hit && edit == "unfinish") {
                sub(/<translation>/, "<translation type=\"unfinished\">", block)
            }
            if (!(hit && edit == "drop")) { printf "%s", block }
            hit = 0
        }
    ' "$work/complete.ts"
}

failed=0
# case name|edit|pattern|expected status|expected report, one line a named message
cases='complete|none||0|
unfinished accelerator|unfinish|&amp;Game|1|sample_de.ts: unfinished in Sample: &Game
new text with escapes|drop|Tickets &lt;|1|sample_de.ts: new in Sample: Tickets < 5 & "won" isn'"'"'t all
new text over two lines|drop|First line|1|sample_de.ts: new in Sample: First line\nsecond line
unfinished plural|unfinish|%n ticket|1|sample_de.ts: unfinished in Sample: %n ticket(s)
new twin told apart|drop|<comment>menu|1|sample_de.ts: new in Sample: Clear (menu)'
printf '%s\n' "$cases" | while IFS='|' read -r name edit pattern status report; do
    catalogue="$work/case/sample_de.ts"
    if [ "$edit" = none ]; then
        cp "$work/complete.ts" "$catalogue"
    else
        edit_message "$edit" "$pattern" >"$catalogue"
    fi
    cp "$catalogue" "$work/before.ts"
    "$check" "$lupdate" "$catalogue" -- -no-obsolete -locations none "$sample" >"$work/out" 2>&1
    got=$?
    named=$(grep '^sample_de.ts: ' "$work/out")
    if [ "$got" -ne "$status" ] || [ "$named" != "$report" ]; then
        echo "FAIL $name: status $got (expected $status), named:"
        cat "$work/out"
        echo "expected: $report"
        exit 1
    fi
    if ! cmp -s "$catalogue" "$work/before.ts"; then
        echo "FAIL $name: the check wrote the catalogue"
        exit 1
    fi
    echo "ok $name"
done || failed=1

"$check" "$work/no-such-lupdate" "$work/complete.ts" -- "$sample" >"$work/out" 2>&1
if [ $? -ne 2 ]; then
    echo "FAIL a missing lupdate: the check did not fail with status 2"
    cat "$work/out"
    failed=1
else
    echo "ok a missing lupdate"
fi
exit "$failed"
