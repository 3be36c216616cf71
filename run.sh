#!/usr/bin/env bash
# Builds KEV91, installs it into its program directory ($KEV91_HOME, default
# ~/KEV91) and starts it there. Returns, options and the work file live in
# that directory; installing refreshes programs and data files only.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target KEV91 KEV91CV kev91_data
home=${KEV91_HOME:-$HOME/KEV91}
"$root/scripts/install.sh" "$root/build/dist" "$home"
cd "$home"
exec ./KEV91 "$@"
