# Sourced by the end-to-end tests that drive the window against the scripted game server.
#   e2e_under_xvfb "$0" "$@"        runs the test again inside a virtual X server
#   e2e_start GUI SERVER SCRIPT OUT [SERVER_OPTION...]
#                                   makes the screenshot folder OUT, starts the server with SCRIPT
#                                   (its built-in conversation when SCRIPT is "") and the further
#                                   options on a free port (its
#                                   log is $home/server.log) and a copy of the program of its own
#                                   ($program, in OUT/program) pointed at it, with empty settings
#                                   folders and no saved login; all but the screenshots in OUT is
#                                   undone on exit
#   e2e_start_server SERVER SCRIPT [SERVER_OPTION...]
#                                   starts the server as e2e_start does (in $home, which the caller
#                                   made), setting $server_pid and $port
#   e2e_wait_gui_exit               waits a while for the program to end; fails unless it ended cleanly
#                                   (one still running then is killed)
#   expect_in_order WANTED...       fails unless the server's log holds each text, one after the other

e2e_under_xvfb() {
  if [ "${KESTRO_E2E_INSIDE:-}" != 1 ]; then
    export KESTRO_E2E_INSIDE=1
    exec bash "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" 1280x1024x24 bash "$@"
  fi
}

home=
port=
server_pid=
gui_pid=
program=
saved_login=
e2e_cleanup() {
  [ -n "$gui_pid" ] && kill "$gui_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$home" ] && rm -rf "$home"
  [ -n "$program" ] && rm -rf "$(dirname "$program")"
}

e2e_start() {
  local gui=$1 server=$2 script=$3
  mkdir -p "$4"
  # The program saves the login beside itself: each test runs a copy in a folder of its own (a
  # hard link where it can), so tests run side by side, each starting from an empty form.
  rm -rf "$4/program"
  mkdir "$4/program"
  program="$4/program/$(basename "$gui")"
  ln "$gui" "$program" 2>/dev/null || cp "$gui" "$program"
  saved_login="$4/program/kestro-auth.txt"
  home=$(mktemp -d)
  trap e2e_cleanup EXIT
  cd "$home"
  e2e_start_server "$server" "$script" "${@:5}"
  HOME="$home" XDG_CONFIG_HOME="$home" "$program" --server "127.0.0.1:$port" &
  gui_pid=$!
}

e2e_start_server() {
  local server=$1 script=$2
  local script_option=()
  [ -n "$script" ] && script_option=(--script "$script")
  # The log is there before the server starts, so it can be read at once.
  : > "$home/server.log"
  "$server" --port 0 "${script_option[@]}" "${@:3}" >> "$home/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$home/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { echo "the test server did not start" >&2; cat "$home/server.log" >&2; exit 1; }
}

e2e_wait_gui_exit() {
  for _ in $(seq 150); do
    kill -0 "$gui_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$gui_pid" 2>/dev/null; then
    kill -9 "$gui_pid"
    wait "$gui_pid" 2>/dev/null || true
    gui_pid=
    echo "ovrid-gui did not exit in time" >&2
    exit 1
  fi
  wait "$gui_pid" || { echo "ovrid-gui did not exit cleanly" >&2; exit 1; }
  gui_pid=
}

expect_in_order() {
  local from=1 line
  for wanted in "$@"; do
    # awk reads the log itself: a pipe whose reader stops at the first match may kill its writer,
    # which pipefail would count as a miss.
    line=$(awk -v from="$from" -v wanted="$wanted" 'NR >= from && index($0, wanted) { print NR; exit }' "$home/server.log")
    [ -n "$line" ] || { echo "the server's log lacks, in its place: $wanted" >&2; exit 1; }
    from=$((line + 1))
  done
}
