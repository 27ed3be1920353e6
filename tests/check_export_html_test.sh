#!/usr/bin/env bash
# The HTML check of an exported site must report what is wrong with a page,
# never stop on it: a small site of its own, clean first, then with a page
# that is not valid CP932 (a name from a damaged save ending in a lone lead
# byte), and a skill level with and without the detailed help mode's rows,
# checked in each help mode.
# usage: check_export_html_test.sh [CHECK-SCRIPT]   (default: the one beside it)
# Run with the system's Python, where Debian installs the parser; exit 77
# (skipped) where it is not installed.
set -u
check=${1:-"$(dirname "$0")/check_export_html.py"}
/usr/bin/python3 -c 'import html5lib' 2>/dev/null || { echo "python3-html5lib is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
site="冒険データ"

# page <file> <body, UTF-8 text written as CP932> [raw bytes appended to the body]
page() {
    mkdir -p "$(dirname "$1")"
    {
        printf "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Frameset//EN' 'http://www.w3.org/TR/html4/frameset.dtd'> \n<html>\n<head>\n"
        printf "<meta http-equiv='Content-Type' content='text/html; charset=shift_jis'>\n</head><body>"
        printf '%s' "$2" | iconv -f UTF-8 -t CP932
        printf '%b' "${3:-}"
        printf '</body></html>\n'
    } >"$1"
}

detailed_rows="<tr><th>実行時間</th><td>1.0</td><th>CT</th><td>0.5</td><th>AT</th><td>0.5</td></tr>\
<tr><th>射程</th><td>1 ～ 2</td><th>範囲</th><td>単体</td><th>対象</th><td>敵</td></tr>"

# make_site <skill level rows> [raw bytes for the record page]
make_site() {
    rm -rf "$work/folder"
    page "$work/folder/$site.html" "<p>目次</p>"
    page "$work/folder/$site/record.html" "<p>名前: Ann</p>" "${2:-}"
    page "$work/folder/$site/cskill.html" "<a name='4'></a><table class='std'><tr><th class='h' colspan='2'>叩く</th></tr>\
<tr class='bg'><td class='bg'><div id='c_4_0'><table class='in'><tr><th>系統</th><td>攻撃・技</td><th>MP</th><td>0</td></tr>\
$1</table></div></td></tr></table>"
}

# expect <pass|fail> <name> <text the output must hold or ""> [check arguments...]
expect() {
    local want=$1 name=$2 holds=$3
    shift 3
    local got=pass
    /usr/bin/python3 "$check" "$@" "$work/folder" >"$work/out" 2>&1 || got=fail
    if [ "$got" != "$want" ]; then
        echo "FAIL: $name: expected $want, got $got"
        failures=$((failures + 1))
    elif grep -q "Traceback" "$work/out"; then
        echo "FAIL: $name: the check stopped with a traceback"
        failures=$((failures + 1))
    elif [ -n "$holds" ] && ! grep -qF -- "$holds" "$work/out"; then
        echo "FAIL: $name: the output does not say \"$holds\""
        failures=$((failures + 1))
    else
        return
    fi
    sed 's/^/    /' "$work/out"
}

make_site "$detailed_rows"
expect pass "a clean site" ""
expect pass "detailed rows in the detailed mode" "1 skill levels show the detailed help mode's rows" --help-mode detailed
expect fail "detailed rows in the easy mode" "cskill.html: a level of 叩く shows the detailed rows 実行時間, CT, AT, 射程, 範囲, 対象 in the easy mode" --help-mode easy

make_site ""
expect pass "no detailed rows in the easy mode" "" --help-mode easy
expect fail "no detailed rows in the detailed mode" "cskill.html: a level of 叩く lacks the detailed rows 実行時間, CT, AT, 射程, 範囲, 対象" --help-mode detailed

# "Ann" then 0x82, a lead byte, before "<": no character of CP932.
make_site "$detailed_rows" '<p>Ann\x82</p>'
expect fail "a lone lead byte" "record.html: is not valid cp932 at byte"

make_site "$detailed_rows"
rm "$work/folder/$site/cskill.html"
expect fail "no skill level at all" "no skill level table to show the detailed help mode's rows" --help-mode detailed

[ $failures -eq 0 ] && echo "all cases as expected"
exit $((failures > 0))
