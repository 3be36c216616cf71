#!/usr/bin/env bash
# The terminal backend in a real terminal (tmux): code page 437 box characters
# and IBM colours on screen, function keys and a lone Esc, the notice of a too
# small window and the redraw when it grows again, the terminal given back in
# working order when the program is ended by a signal, and colours on a
# terminal of only eight.
set -euo pipefail
dist=$1
name=term
source "$(dirname "$0")/tmux_lib.sh"

start_program "stty -a"
wait_for "F1 Help"
pane | grep -q "╔═" || fail "no double-line box drawn"
pane -e | grep -q $'\e\[[0-9;]*48;5;19m\|\e\[[0-9;]*44m' || fail "no blue work-area background"

keys F1
wait_for "Display function key HELP screen"
keys Escape
wait_for "Tax return menu"

tmux -L "$socket" resize-window -t t -x 60 -y 20
wait_for "needs a window of at least 80 x 25"
tmux -L "$socket" resize-window -t t -x 80 -y 25
wait_for "Tax return menu"
pane | grep -q "F0Return" || fail "key bar not redrawn after the resize"

shell=$(tmux -L "$socket" display-message -p -t t '#{pane_pid}')
program=$(pgrep -P "$shell" -x KEV91) || fail "KEV91 process not found"
kill -TERM "$program"
wait_for "KEV91-EXIT=143"
stty_out=$(pane -S -60)
echo "$stty_out" | grep -qE -- "(^| )icanon( |$)" || fail "terminal left without line editing"
echo "$stty_out" | grep -qE -- "(^| )echo( |$)" || fail "terminal left without echo"

# A terminal of eight colours and 64 colour pairs (plain xterm, the Linux
# console) shows the colours too.
# A server of its own: a new one on the socket just killed may meet the old
# one still going down.
tmux -L "$socket" kill-server
socket="$socket-xterm"
term=xterm start_program true
wait_for "F1 Help"
pane -e | grep -q $'\e\[[0-9;]*44m' || fail "no blue work-area background on an eight-colour terminal"
keys q
wait_for "KEV91-EXIT=0"
echo "boxes and colours shown, F1 and Esc read, small window noticed, terminal restored after SIGTERM, eight colours shown"
