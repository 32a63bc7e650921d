#!/usr/bin/env bash
# Plays one input script twice with the same seed on a fresh data folder and checks that both runs
# wrote the same log, the same frames and the same data folder: rendered offscreen with
# --fixed-step where a window can open, headless otherwise. The two runs are in time zones a day apart (UTC+14 and UTC-10), so
# nothing the run does may follow the machine's clock or time zone.
# --headless skips the rendered runs (the sanitizer build: the software GL driver keeps memory it
# never frees, and drawing under the sanitizers is slow).
#   repeat-run.sh TOUCHLINE_BINARY INPUT_SCRIPT [--headless]
set -euo pipefail
bin=$(realpath "$1")
script=$(realpath "$2")
frames=1400
work=$(mktemp -d "${TMPDIR:-/tmp}/touchline-repeat-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen TOUCHLINE_NETWORK=loopback

mode=(--fixed-step)
if [ "${3:-}" = --headless ]; then
  mode=(--headless)
elif ! "$bin" --fixed-step --frames 1 --data-dir "$work/probe" >/dev/null 2>&1; then
  echo "no offscreen window here: both runs are headless"
  mode=(--headless)
fi

run() { # name, time zone
  rm -rf "$work/data"
  mkdir -p "$work/$1"
  (cd "$work/$1" && TZ=$2 "$bin" "${mode[@]}" --seed 5 --frames "$frames" --input-script "$script" \
    --data-dir "$work/data" --log log.txt >stdout.txt 2>&1) || { echo "run $1 failed:"; cat "$work/$1/stdout.txt"; exit 1; }
  mv "$work/data" "$work/$1/data"
}
run a Pacific/Kiritimati
run b America/Adak

status=0
if ! grep -q "finish_challenge" "$work/a/log.txt"; then
  echo "the script played no chance: it no longer fits the screens"
  status=1
fi
if ! diff -u "$work/a/log.txt" "$work/b/log.txt"; then
  echo "the two runs wrote different logs"
  status=1
fi
if ! diff -r "$work/a/data" "$work/b/data"; then
  echo "the two runs left different data folders"
  status=1
fi
shots=0
for f in "$work/a"/*.png; do
  [ -e "$f" ] || continue
  shots=$((shots + 1))
  if ! cmp -s "$f" "$work/b/$(basename "$f")"; then
    echo "the frame $(basename "$f") differs between the runs"
    status=1
  fi
done
if [ "${mode[0]}" = --fixed-step ] && grep -q "renderer: " "$work/a/log.txt" && [ "$shots" -eq 0 ]; then
  echo "a rendered run captured no frame"
  status=1
fi
[ "$status" -eq 0 ] && echo "both runs wrote the same log and the same $shots frames (${mode[0]})"
exit "$status"
