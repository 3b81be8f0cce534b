#!/usr/bin/env bash
# Sets everything up, then runs every test (unit, render and end-to-end in a real window).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export LIBGL_ALWAYS_SOFTWARE=1
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
