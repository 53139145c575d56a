#!/usr/bin/env bash
# Fails when the release executable holds any of the developer tools: their sources live in
# src/debug/developer, in the namespace plyfold::devtools, and register scene types named
# "plyfold.Debug..." or listed by DeveloperTypes. Builds the release executable when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/release/src/plyfold
if [ ! -x "$exe" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target plyfold
fi
if grep -q 'PLYFOLD_DEVELOPER_TOOLS:BOOL=ON' build/release/CMakeCache.txt; then
  echo "release check: the release build has the developer tools switched on"; exit 1
fi
found="$(nm -C "$exe" | grep -c 'plyfold::devtools::' || true)"
if [ "$found" != "0" ]; then
  echo "release check: the release executable holds $found symbols of the developer tools:"
  nm -C "$exe" | grep 'plyfold::devtools::' | head -20
  exit 1
fi
# The type names the developer scenes ask for, as the loader would read them.
names="$(grep -hoE 'Register<[^>]+>\("plyfold\.[A-Za-z0-9_]+"' src/debug/developer/DeveloperTypes.cpp 2>/dev/null \
  | grep -oE 'plyfold\.[A-Za-z0-9_]+' | sort -u || true)"
for name in $names; do
  if grep -qaF "$name" "$exe"; then
    echo "release check: the release executable names the developer type $name"; exit 1
  fi
done
echo "release check: no developer tool in $exe"
