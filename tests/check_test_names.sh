#!/usr/bin/env bash
# Every test, parameterised ones included, must be listed under a readable,
# stable name: a parameter that gtest can only print as raw bytes
# ("GetParam() = 48-byte object <0A-01 ...>") changes from build to build.
# Arguments: the test programs.
set -u
failures=0
for program in "$@"; do
    listing=$("$program" --gtest_list_tests) || { echo "$program: cannot list its tests"; failures=1; continue; }
    if grep -n 'byte object' <<<"$listing"; then
        echo "$program: a parameter prints as raw bytes; give it a PrintTo or the case a name"
        failures=1
    fi
    if grep -nE '^  [A-Za-z_]+/[0-9]+( |$)' <<<"$listing"; then
        echo "$program: a parameterised case is named by its index; give INSTANTIATE_TEST_SUITE_P a name generator"
        failures=1
    fi
done
exit $failures
