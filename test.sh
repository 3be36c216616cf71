#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/build.sh" "$root/build" -DKEV91_WERROR=ON
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"
