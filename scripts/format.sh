#!/usr/bin/env bash
# Formats the C++ sources with the root .clang-format: scripts/format.sh [--check] [FILE...]
# --check changes nothing: it lists the files a format run would change and exits 1 if any.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if ! command -v clang-format >/dev/null; then
  echo "format.sh: clang-format is missing (apt-get install clang-format)" >&2
  exit 2
fi
if [ "$#" -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -type f | sort)
fi
if [ "$check" = 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 clang-format -i --style=file
  exit 0
fi
changed=0
for f in "${files[@]}"; do
  if ! clang-format --style=file "$f" | cmp -s - "$f"; then
    echo "$f"
    changed=$((changed + 1))
  fi
done
if [ "$changed" -gt 0 ]; then
  echo "format.sh: $changed file(s) would change; run scripts/format.sh" >&2
  exit 1
fi
