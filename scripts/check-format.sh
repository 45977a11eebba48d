#!/usr/bin/env bash
# Fails when a C++ file of the repository, committed or changed, is not as clang-format (with the
# committed .clang-format) would write it; lists those files.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/install-missing.sh
command -v clang-format >/dev/null || install_missing clang-format

mapfile -t files < <({ git ls-files; git ls-files --others --exclude-standard; } |
    grep -E '\.(cpp|h)$' | sort -u)
unformatted=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "clang-format would change (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} C++ files as clang-format writes them"
