#!/usr/bin/env bash
# Linux-only calls stay in src/Platform; the game's formulas use the project's 15-bit random function.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0
if hits=$(grep -rnE '#include <(unistd\.h|sys/|X11/|dlfcn\.h|pthread\.h|linux/)' src --include='*.cpp' --include='*.h' \
          | grep -v '^src/Platform/'); then
  echo "Linux-only headers outside src/Platform:"; echo "$hits"; fail=1
fi
if hits=$(grep -rnE '(^|[^A-Za-z_:.>])s?rand\(' src --include='*.cpp' --include='*.h'); then
  echo "bare rand()/srand(); use Random15:"; echo "$hits"; fail=1
fi
exit $fail
