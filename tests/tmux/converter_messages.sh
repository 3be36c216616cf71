#!/usr/bin/env bash
# KEV91CV in a real terminal: what it prints stays on the terminal after it
# ends, as its exit code says why.
set -euo pipefail
dist=$1
name=conv
source "$(dirname "$0")/tmux_lib.sh"

start_program true "./KEV91CV -3"
wait_for "KEV91-EXIT=1"
pane | grep -q "Invalid conversion option. Must be -1 or -2" || fail "message not left on the terminal"
echo "invalid option message left on the terminal"
