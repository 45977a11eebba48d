#!/usr/bin/env bash
# installed.sh CMAKE BUILD PYTHON PREFIX: installs the Python package as `cmake --install` does,
# into a scratch prefix, and checks that it lands where the interpreter looks for packages under
# that prefix (/usr/local for cmake --install, /usr for the Debian package) and computes from there.
set -euo pipefail
cmake=$1 build=$2 python=$3 prefix=$4
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" --component python >/dev/null
installed=$(cd "$prefix" && find . -path '*/clcr/*' -type f | sort)
echo "$installed"
folder=$(dirname "$(grep -m1 '/clcr/__init__.py$' <<<"$installed")")
[ -n "$folder" ] || { echo "FAIL: no clcr/__init__.py installed"; exit 1; }
grep -q '/clcr/_clcr\..*\.so$' <<<"$installed" || { echo "FAIL: no native module installed"; exit 1; }
packages=${folder#./}
packages=${packages%/clcr}
for system_prefix in /usr/local /usr; do
    "$python" -c 'import sys; sys.exit(sys.argv[1] not in sys.path)' "$system_prefix/$packages" ||
        { echo "FAIL: $system_prefix/$packages is not in the interpreter's path"; exit 1; }
done
result=$(cd / && PYTHONPATH="$prefix/$packages" "$python" -c '
import clcr
print(clcr.__file__.startswith(__import__("sys").argv[1]), clcr.cockcroft_gault(60, 50, 0.8, "M")["clcr_ml_min"][0])
' "$prefix")
[ "$result" = "True 69.4" ] || { echo "FAIL: the installed package gives \"$result\""; exit 1; }
echo "installed into $packages, computes there"
