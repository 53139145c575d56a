#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and AddressSanitizer and runs each for a bounded time,
# all at once. Fails on any crash or sanitizer report. PLYFOLD_FUZZ_SECONDS sets the time per
# target (default 60; 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${PLYFOLD_FUZZ_SECONDS:-60}"
if [ "$seconds" = "0" ]; then
  echo "fuzzing skipped (PLYFOLD_FUZZ_SECONDS=0)"
  exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mapfile -t targets < <(find build/fuzz/fuzz -maxdepth 1 -type f -name '*_fuzz' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi
mkdir -p build/fuzz/logs
# The bundle target starts from the build's own bundles (the small ones, so each run stays quick).
if [ -d build/fuzz/AssetPacks/AssetBundles ]; then
  mkdir -p build/fuzz/corpus/asset_bundle_fuzz
  find build/fuzz/AssetPacks/AssetBundles -type f -size -64k -exec cp {} build/fuzz/corpus/asset_bundle_fuzz/ \;
fi
pids=()
for t in "${targets[@]}"; do
  name=$(basename "$t")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  ( cd build/fuzz/logs && "../../../$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      "../../../$corpus" "${seeds[@]/#/../../../}" >"$name.log" 2>&1 ) &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $name: clean ($(grep -o 'Done [0-9]* runs' "build/fuzz/logs/$name.log" | tail -1))"
  else
    echo "fuzz $name: FAILED"; tail -40 "build/fuzz/logs/$name.log"; failed=1
  fi
done
exit $failed
