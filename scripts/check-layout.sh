#!/usr/bin/env bash
# Keeps the boundaries: Linux-only headers and SDL only in src/Platform, GL only
# in the graphics folder and the ImGui renderer, no game header in the engine,
# the project's 15-bit random function, and every source formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0
sources() { grep -rnE "$1" src --include='*.cpp' --include='*.h'; }
report() {  # title, hits
  if [ -n "$2" ]; then echo "$1:"; echo "$2"; fail=1; fi
}

report "Linux-only headers outside src/Platform" \
  "$(sources '#include <(unistd\.h|sys/|X11/|dlfcn\.h|pthread\.h|linux/|spawn\.h|signal\.h)' | grep -v '^src/Platform/' || true)"
report "SDL outside src/Platform" \
  "$(sources '#include [<"]SDL|(^|[^A-Za-z_])SDL_[A-Za-z]+\(' | grep -v '^src/Platform/' || true)"
# GL: the graphics module, the ImGui renderer (the editor's GL backend) and the platform's context.
report "GL outside src/Engine/Graphics and the ImGui renderer" \
  "$(sources '#include [<"](GL/|Engine/Graphics/GL\.h)|(^|[^A-Za-z_>.])gl[A-Z][A-Za-z0-9]*\(|(^|[^A-Za-z_])GL_[A-Z]' \
     | grep -vE '^src/(Engine/Graphics/|Engine/Editor/ImGuiRenderer\.cpp:|Platform/GLWindow\.cpp:)' || true)"
report "Game headers included by the engine" "$(sources '#include "Game/' | grep '^src/Engine/' || true)"
report "bare rand()/srand(); use Random15" "$(sources '(^|[^A-Za-z_:.>])s?rand\(' || true)"

unformatted=$(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                'tools/*.cpp' 'tools/*.h' | xargs clang-format --dry-run -Werror 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: error' \
                | cut -d: -f1 | sort -u || true)
report "Not formatted with .clang-format (clang-format -i FILE)" "$unformatted"
exit $fail
