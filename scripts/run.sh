#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game and runs it: in a window when a display is
# present, headless otherwise. Extra arguments go to the game (see: build/release/src/plyfold --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release --target plyfold
exec build/release/src/plyfold "$@"
