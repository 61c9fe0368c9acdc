# Shared by the scripts: set-up, then configure and build a preset.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

"$ROOT/scripts/setup"

if command -v ccache >/dev/null 2>&1; then
  export VELTRANA_LAUNCHER=ccache
fi
JOBS="${VELTRANA_JOBS:-$(nproc)}"

# build_preset <preset> [targets...]
# Starts no new compile while the machine's load is above the job count, so several
# builds at once (two checkouts, a build beside the tests) share the cores instead of
# running out of memory.
build_preset() {
  local preset="$1"
  shift
  cmake --preset "$preset" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" -j "$JOBS" --target "$@" -- -l "$JOBS"
  else
    cmake --build --preset "$preset" -j "$JOBS" -- -l "$JOBS"
  fi
}
