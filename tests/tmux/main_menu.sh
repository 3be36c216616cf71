#!/usr/bin/env bash
# The real terminal: start KEV91 in a tmux pane, read the main menu and the
# function-key bar, choose Q, and check that the shell is back and the
# options file was written.
set -euo pipefail
dist=$1
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }

home=$(mktemp -d /tmp/kev91tmux.XXXXXX)
socket="kev91-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$home"; }
trap cleanup EXIT
cp "$dist"/KEV91 "$dist"/*.S91 "$home"/

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s t \
  "cd '$home' && TERM=xterm-256color ./KEV91; echo KEV91-EXIT=\$?; exec sh"

# Waits until the pane shows a text, up to ~10 seconds.
wait_for() {
  for _ in $(seq 100); do
    if tmux -L "$socket" capture-pane -p -t t | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "pane never showed: $1"; tmux -L "$socket" capture-pane -p -t t; return 1
}

wait_for "F1 Help"
screen=$(tmux -L "$socket" capture-pane -p -t t)
echo "$screen" | grep -q "F0Return" || { echo "no F10 label"; echo "$screen"; exit 1; }
echo "$screen" | grep -qi "Quit" || { echo "no main menu"; echo "$screen"; exit 1; }

tmux -L "$socket" send-keys -t t q
wait_for "KEV91-EXIT=0"
[ -f "$home/KEV91.OPT" ] || { echo "KEV91.OPT not written"; exit 1; }
head -c 1 "$home/KEV91.OPT" | grep -q A || { echo "KEV91.OPT does not start with line A"; exit 1; }
echo "main menu seen, Q quit, options written"
