#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEK_TESTS=OFF > /dev/null
cmake --build build --target EvrinOfKarvos ZEKEditor -j "$(nproc)"
exec ./build/EvrinOfKarvos
