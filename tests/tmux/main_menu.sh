#!/usr/bin/env bash
# The real terminal: start KEV91 in a tmux pane, read the main menu and the
# function-key bar, choose Q, and check that the shell is back with the
# farewell lines where the farewell screen has them (the thank-you on row 10
# from column 27) and that the options file was written.
set -euo pipefail
dist=$1
name=menu
source "$(dirname "$0")/tmux_lib.sh"

start_program true
wait_for "F1 Help"
pane | grep -q "F0Return" || fail "no F10 label"
pane | grep -q "Q Quit" || fail "no main menu"

keys q
wait_for "KEV91-EXIT=0"
pane | grep -q "THANK YOU for using Fennick" || fail "farewell not left on the terminal"
place=$(pane | awk '/THANK YOU/ { print NR ":" index($0, "THANK YOU"); exit }')
[ "$place" = "10:27" ] || fail "farewell at row:column $place, not 10:27 as on the farewell screen"
[ -f "$home/KEV91.OPT" ] || fail "KEV91.OPT not written"
head -c 1 "$home/KEV91.OPT" | grep -q A || fail "KEV91.OPT does not start with line A"
echo "main menu seen, Q quit, farewell shown, options written"
