#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation file holds every text of the sources, each one
# translated: a copy brought up to date from the sources must equal the
# committed file, and no entry may be unfinished.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/i18n/fadenstrahlrohr_en.ts" "$work/en.ts"
"$root/scripts/translations" "$work/en.ts" >/dev/null
if ! diff -u "$root/i18n/fadenstrahlrohr_en.ts" "$work/en.ts"; then
  echo "FAIL: i18n/fadenstrahlrohr_en.ts is behind the sources; run scripts/translations and translate"
  exit 1
fi
if grep -n 'type="unfinished"' "$work/en.ts"; then
  echo "FAIL: untranslated texts in i18n/fadenstrahlrohr_en.ts"
  exit 1
fi
echo "passed: every text is translated"
