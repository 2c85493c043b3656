#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A benchmark binary speaks the format it is asked for: JSON and CSV stay
# machine-readable on standard output (the ratio lines go to standard error),
# the console table is followed by the ratios.
set -euo pipefail
bench=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run FORMAT: one quick pass over the cheapest benchmarks
  "$bench" --benchmark_filter='BM_ModelApparatusChange|BM_BareRecurrence' --benchmark_min_time=0.01 \
    --benchmark_format="$1" >"$work/out" 2>"$work/err"
}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

run json
head -c 1 "$work/out" | grep -q '{' || fail "json output does not start with {"
grep -q '"benchmarks"' "$work/out" || fail "json output has no benchmarks"
tail -c 3 "$work/out" | grep -q '}' || fail "json output does not end with }"
grep -q "^ratio " "$work/out" && fail "ratio line inside the json output"
grep -q "^ratio BM_ModelApparatusChange / BM_BareRecurrence" "$work/err" || fail "no ratio on stderr"

run csv
head -n 1 "$work/out" | grep -q '^name,' || fail "csv output has no header"
grep -q "^ratio " "$work/out" && fail "ratio line inside the csv output"

run console
grep -q 'BM_ModelApparatusChange' "$work/out" || fail "console output has no table"
grep -q '^ratio BM_ModelApparatusChange / BM_BareRecurrence' "$work/out" || fail "no ratio after the table"

[ "$failures" -eq 0 ] && echo "passed" || exit 1
