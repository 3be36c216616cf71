#!/usr/bin/env bash
# Copies the programs and data files of a built program directory into an
# installed one. The user's own files (returns, backups, options, work file,
# print output) are never touched.
set -euo pipefail
from=$1
to=$2
mkdir -p "$to"
for f in "$from"/*; do
  name=$(basename "$f")
  case "${name^^}" in
    *.R91|*.R90|*.BAK|*.\$\$\$|KEV91.OPT|TEMP!.S91|*.LDT) continue ;;
  esac
  cp -f "$f" "$to/$name.new" && mv -f "$to/$name.new" "$to/$name"
done
# The manual page, where man finds a user's own pages.
manual=$(cd "$(dirname "$0")/.." && pwd)/docs/KEV91.1
if [ -f "$manual" ]; then
  mandir=${KEV91_MANDIR:-$HOME/.local/share/man/man1}
  mkdir -p "$mandir" && cp -f "$manual" "$mandir/KEV91.1"
fi
