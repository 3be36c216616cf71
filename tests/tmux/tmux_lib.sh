# Shared by the tmux tests: a private tmux server with one 80 x 25 pane that
# runs KEV91 from a fresh program directory, and helpers to read it.
# Needs: dist (the built program directory), name (a word for temp names).
command -v tmux >/dev/null || { echo "tmux missing"; exit 1; }

home=$(mktemp -d "/tmp/kev91$name.XXXXXX")
socket="kev91-$name-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$home"; }
trap cleanup EXIT
cp "$dist"/KEV91 "$dist"/KEV91CV "$dist"/*.S91 "$home"/

# Starts a command line (default ./KEV91) in the pane; after it ends the pane
# shows its exit code as KEV91-EXIT=n and then runs the first argument. The
# terminal type is $term when set.
start_program() {
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s t \
    "cd '$home' && TERM=${term:-xterm-256color} LANG=C.UTF-8 ${2:-./KEV91}; echo KEV91-EXIT=\$?; $1; exec sh"
}

pane() { tmux -L "$socket" capture-pane -p -t t "$@"; }
keys() { tmux -L "$socket" send-keys -t t "$@"; }
fail() { echo "$1"; pane; exit 1; }

# Waits until the pane shows a text, up to ten seconds.
wait_for() {
  for _ in $(seq 100); do
    if pane | grep -q -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "pane never showed: $1"
}
