#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything with sanitizers and warnings as errors,
# runs every test, then runs the README's run command headless and checks that the game reached
# its main scene (scripts/run-check.sh; PLYFOLD_RUN_CHECK_SECONDS=0 skips it), checks that the
# release executable holds no developer tool (scripts/release-check.sh), then runs each fuzz
# target for a bounded time (scripts/fuzz.sh; PLYFOLD_FUZZ_SECONDS=0 skips it). Extra arguments
# go to ctest (for example: -R SaveFile).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci "$@"
if [ "${PLYFOLD_RUN_CHECK_SECONDS:-20}" != "0" ]; then scripts/run-check.sh; fi
scripts/release-check.sh
scripts/fuzz.sh
