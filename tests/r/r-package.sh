#!/usr/bin/env bash
# r-package.sh SOURCE BUILD SCRATCH VERSION: installs the R package of SOURCE/src/r as R CMD INSTALL
# does, on the libraries of BUILD, into a scratch library, checks that its version is the
# program's, and runs its testthat tests on it. The package is built from a copy, so that R's
# objects stay out of the source tree.
set -euo pipefail
source=$1 build=$2 scratch=$3 version=$4
rm -rf "$scratch"
mkdir -p "$scratch/library"
cp -r "$source/src/r" "$scratch/clcr"
CLCR_SOURCE_DIR="$source" CLCR_BUILD_DIR="$build" R CMD INSTALL --no-multiarch \
    --library="$scratch/library" "$scratch/clcr" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    echo "FAIL: R CMD INSTALL"
    exit 1
}
installed=$(R_LIBS="$scratch/library" Rscript -e 'cat(format(packageVersion("clcr")))')
[ "$installed" = "$version" ] || { echo "FAIL: the R package is $installed, the program $version"; exit 1; }
cd "$scratch/clcr/tests"
R_LIBS="$scratch/library" Rscript -e '
library(testthat)
results <- test_dir("testthat", package = "clcr", load_package = "installed",
                    reporter = "summary", stop_on_failure = TRUE)
'
