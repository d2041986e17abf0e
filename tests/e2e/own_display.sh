# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: a display of their own.
#   wait_for SECONDS COMMAND...   runs COMMAND until it succeeds (status 1
#                                 when SECONDS pass first)
#   start_own_display WORK [WxH]  starts Xvfb (1280x1024 unless WxH) with
#                                 its log in WORK, sets xvfb_pid and exports
#                                 DISPLAY; status 1 when it did not start

wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Xvfb picks a free display number itself and writes it to the descriptor
# once it accepts connections. -noreset: by default the server resets when
# its last client disconnects (each probe is one), and a program connecting
# during the reset fails with "could not connect to display".
start_own_display() {
  local work=$1 size=${2:-1280x1024} display_fd
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -noreset -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  wait_for 10 grep -q . "$work/display" || return 1
  export DISPLAY=:$(head -n1 "$work/display")
  wait_for 10 xdpyinfo
}
