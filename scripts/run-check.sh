#!/usr/bin/env bash
# Runs the README's run command on this tree as a new user would (headless, for a few seconds, on
# an empty data folder) and fails unless the game reached its main scene: the save it leaves must
# hold a game-time record with session time counted, which only the main scene's game clock writes.
# PLYFOLD_RUN_CHECK_SECONDS sets the run time (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${PLYFOLD_RUN_CHECK_SECONDS:-20}"
data="$(mktemp -d /tmp/plyfold-run-check-XXXXXX)"
trap 'rm -rf "$data"' EXIT
log="$data/run.log"

if ! scripts/run.sh --headless --run-for "$seconds" --data-dir "$data/save" >"$log" 2>&1; then
  echo "run check: the run command failed"; tail -40 "$log"; exit 1
fi

save="$data/save/TestSave.sav"
if [ ! -s "$save" ]; then
  echo "run check: the run left no save"; tail -40 "$log"; exit 1
fi
# The save is one string in a serialization stream (a 17-byte header, a string record: type 6, an
# object id, a 7-bit length, the text; then the end record): the record's JSON, encrypted with the
# build's key (config/crypto.key), in Base64.
keys=()
mapfile -t keys < <(grep -E '^[0-9A-Fa-f]+$' config/crypto.key)
json="$data/save.json"
python3 - "$save" >"$data/save.b64" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
i = 17
if len(data) <= i or data[i] != 6:
    sys.stdout.buffer.write(data)  # not a stream: the text itself
    sys.exit(0)
i += 5
length = shift = 0
while True:
    b = data[i]; i += 1
    length |= (b & 0x7F) << shift; shift += 7
    if b < 0x80:
        break
sys.stdout.buffer.write(data[i:i + length])
PY
if ! base64 -d "$data/save.b64" 2>/dev/null | openssl enc -d -aes-256-cbc -K "${keys[0]}" -iv "${keys[1]}" >"$json" 2>/dev/null; then
  cp "$data/save.b64" "$json"  # a save written as plain JSON
fi
if ! python3 - "$json" <<'PY'
import json, sys
record = json.load(open(sys.argv[1], encoding="utf-8-sig"))
ms = record.get("gameTimeData", {}).get("accumulatedSessionTime", 0)
print(f"run check: session time counted {ms} ms")
sys.exit(0 if isinstance(ms, int) and ms > 0 else 1)
PY
then
  echo "run check: the game never reached its main scene (no session time in the save)"
  grep -E "No pack|could not|Error|Exception" "$log" | head -20 || true
  tail -40 "$log"
  exit 1
fi
if grep -q "Main scene loaded" "$log"; then echo "run check: the start-up log reached the main scene"; fi
echo "run check: passed"
