#!/usr/bin/env bash
# Keys typed while the window is too small and the notice stands in for the
# screen act on nothing: the return is as it was when the window grows again.
set -euo pipefail
dist=$1
name=small
source "$(dirname "$0")/tmux_lib.sh"

start_program true
wait_for "F1 Help"
keys 1
wait_for "TAX RETURNS"
keys 1
wait_for "PG  1 of"

tmux -L "$socket" resize-window -t t -x 70 -y 22
wait_for "needs a window of at least 80 x 25"
keys Z E D Tab
sleep 0.5
tmux -L "$socket" resize-window -t t -x 80 -y 25
wait_for "PG  1 of"
sleep 0.5
pane | grep -q "ZED" && fail "keys typed under the size notice changed the return"

# Once the window is large enough again, typing works as before.
keys A B C
wait_for "ABC"
echo "keys under the size notice dropped, typing works again after the window grew"
