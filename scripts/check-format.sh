#!/usr/bin/env bash
# Checks that C++ files are formatted as .clang-format says, without changing
# them. Usage: check-format.sh [FILE...]; without files it checks every .cpp
# and .h of src/, tests/, bench/ and fuzz/. Fails if any file would be reformatted.
set -euo pipefail

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}

if [ $# -eq 0 ]; then
  cd "$(dirname "$0")/.."
  mapfile -d '' files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
else
  files=("$@")
fi

if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no files"
  exit 0
fi

if ! printf '%s\0' "${files[@]}" | xargs -0 "$CLANG_FORMAT" --dry-run --Werror; then
  echo "check-format: the files above are not formatted as .clang-format says; '$CLANG_FORMAT -i FILE' formats them" >&2
  exit 1
fi
echo "check-format: OK, ${#files[@]} file(s) checked"
