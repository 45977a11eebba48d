#!/usr/bin/env bash
# The Debian packages the set-up installs, each named once in one of the lists. Sourced by
# setup.sh and windows.sh; tests/build/package-lists.sh checks that no package is named twice.

# What building and running the program needs: scripts/run.sh installs these alone.
program_packages=(
    g++ cmake ninja-build
    # Qt Widgets with its CMake files, moc and rcc, and the X platform plugin.
    qt6-base-dev
    # Qt's CMake files look for it, and say so at every configure where it is missing.
    libxkbcommon-dev
    # The Japanese font the windows are drawn in.
    fonts-ipafont-gothic
    # Qt's own dialogs and menus (print, save, a field's context menu) in Japanese.
    qt6-translations-l10n
)

# What the tests, the benchmarks and the screenshots need besides: scripts/test.sh installs both
# lists.
test_packages=(
    # The font tests compare the program's font with this one.
    fonts-noto-cjk
    libbenchmark-dev
    # The exact reference the project's pow, exp and log are checked against.
    libmpfr-dev
    # The locales the number and program tests run under.
    locales
    # The package test: dpkg-shlibdeps names the libraries the program links, file finds them.
    dpkg-dev file desktop-file-utils appstream
    # The tests on an X server of their own, with a window manager and without, typing real keys
    # and reading windows from outside, and the accessibility bus.
    xvfb xauth openbox x11-utils xdotool libx11-dev dbus at-spi2-core
    # script, which gives the command-line tests a terminal of their own.
    bsdutils
    # The Python module, built for Debian's Python with pybind11, and what its tests and the
    # cluster test use: numpy, pandas, Dask and its distributed scheduler.
    python3-dev pybind11-dev python3-pybind11 python3-numpy python3-pandas python3-dask
    python3-distributed
    # The R package, built by R CMD INSTALL (make) on Rcpp, and tested with testthat.
    r-base-core make r-cran-rcpp r-cran-testthat
    # pdftotext, pdfinfo and pdftoppm, which read the printed record's PDF back.
    poppler-utils
)

# What the Windows build needs besides both (scripts/windows.sh): the mingw-w64 cross compilers
# with posix threads, Wine to run the tests and the program, the tools that fetch and unpack Qt's
# source, and zip for the package.
windows_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64
    xz-utils
    zip unzip
    # The compiler cache of the Windows build, kept beside the Qt build.
    ccache
    # The screenshot of the window under Wine, from the X server's frame buffer, and its
    # clipboard read from outside.
    netpbm xclip
)
