#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it, and
# names the files. `scripts/check-format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
fi
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
if [ "${1:-}" = "--fix" ]; then
  "$CLANG_FORMAT" -i "${existing[@]}"
  exit 0
fi
bad=()
first=""
for f in "${existing[@]}"; do
  if ! out=$("$CLANG_FORMAT" --dry-run -Werror "$f" 2>&1); then
    bad+=("$f")
    [ -n "$first" ] || first=$(printf '%s\n' "$out" | head -n 4)
  fi
done
if [ ${#bad[@]} -ne 0 ]; then
  echo "format: ${#bad[@]} file(s) differ from .clang-format (scripts/check-format.sh --fix formats them):"
  printf '  %s\n' "${bad[@]}"
  # A clang-format that could not run at all shows here, not as a difference.
  echo "format: clang-format said of the first one:"
  printf '%s\n' "$first"
  exit 1
fi
echo "format: ${#existing[@]} files follow .clang-format"
