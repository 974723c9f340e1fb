# Shared by the benchmark scripts (sourced, not run): building what they
# measure, a private X server, and small helpers.

# Where the preset bench builds (the default build with the benchmarks).
bench_dir=build/bench

# Installs what the benchmarks need and builds the given targets of the preset
# bench. Tests are configured too, so their packages come along.
bench_build() {
  scripts/install-deps.sh build window test bench
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target "$@" >/dev/null
}

# Starts Xvfb on a free display, without resetting between clients (a reset
# on every last disconnect would be timed too), and exports DISPLAY.
bench_start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" 2>/dev/null &
  bench_xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    sleep 0.05
  done
  [[ -s $display_file ]] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$display_file")"
  rm -f "$display_file"
}

bench_stop_xvfb() {
  if [[ -n ${bench_xvfb_pid:-} ]]; then
    kill "$bench_xvfb_pid" 2>/dev/null || true
    wait "$bench_xvfb_pid" 2>/dev/null || true
    bench_xvfb_pid=
  fi
}

# A private runtime folder keeps Qt from warning (and checking) on every start.
bench_runtime_dir() {
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
}
