#!/usr/bin/env bash
# Checks that every tracked C++ file under src, apps, tests and bench is formatted as
# .clang-format says. Lists the files that drift and exits non-zero when there are any;
# `clang-format -i FILE` fixes one. The files are formatted with clang-format 14 (Debian
# 12's); CLANG_FORMAT names another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${CLANG_FORMAT:-}" ]; then
  if ! command -v clang-format-14 >/dev/null 2>&1 && ! command -v clang-format >/dev/null 2>&1; then
    bash scripts/install-deps.sh  # a fresh machine: clang-format is one of the packages
  fi
  if command -v clang-format-14 >/dev/null 2>&1; then
    CLANG_FORMAT=clang-format-14
  else
    CLANG_FORMAT=clang-format
  fi
fi
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
  echo "check-format: $CLANG_FORMAT not found" >&2
  exit 2
fi

drifting=()
checked=0
while IFS= read -r -d '' file; do
  # git ls-files still lists a tracked file that was deleted in the working tree
  [ -f "$file" ] || continue
  checked=$((checked + 1))
  if ! "$CLANG_FORMAT" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    drifting+=("$file")
  fi
done < <(git ls-files -z -- 'src/*.h' 'src/*.cpp' 'apps/*.h' 'apps/*.cpp' \
                              'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')

if [ "$checked" -eq 0 ]; then
  echo "check-format: no files to check" >&2
  exit 2
fi
if [ "${#drifting[@]}" -gt 0 ]; then
  echo "check-format: ${#drifting[@]} of $checked files differ from .clang-format:"
  printf '  %s\n' "${drifting[@]}"
  exit 1
fi
echo "check-format: $checked files follow .clang-format"
