#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the window tests under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

bash scripts/check-layout.sh

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEK_SANITIZE=ON -DZEK_BENCH=OFF -DZEK_TOOLS=OFF > /dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
(cd build-asan && ctest -L unit --output-on-failure -j "$jobs" --timeout 300)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs"
export SDL_VIDEODRIVER=x11
(cd build && xvfb-run -a -s "-screen 0 1920x1080x24" ctest -L integration --output-on-failure --timeout 300)
