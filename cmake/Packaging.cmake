# The Debian packages, made by `cpack -G DEB` in the build folder from the same install rules as
# `cmake --install`: clcr, the program, and with the bindings python3-clcr, the Python module.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program)
if(CLCR_BINDINGS)
    list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_PACKAGE_NAME clcr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "CLcr project")
set(CPACK_PACKAGE_CONTACT "CLcr project")
set(clcr_summary "creatinine clearance and Japanese eGFR calculator for clinicians (Japanese)")
set(CPACK_PACKAGE_DESCRIPTION
    "CLcr estimates a patient's creatinine clearance in mL/min and in L/hr from
routine data by four published equations: Cockcroft and Gault, Jelliffe,
Sanaka (which also uses plasma albumin) and a paediatric equation scaled by
body surface area. Two further windows give the Japanese Society of
Nephrology's adult eGFR from creatinine and cystatin C, with the body surface
area, Cockcroft and Gault by the actual, ideal and adjusted body weight and
CKD-EPI 2021 for comparison, and the Japanese paediatric eGFR from creatinine,
cystatin C and beta2-microglobulin; another, the creatinine clearance measured
from a timed urine collection. Every result prints, or saves as an A4 PDF,
with its entries and warnings. Its user interface is in Japanese; the
same calculations run on the command line and over CSV files. A guide in
Japanese and the README are in /usr/share/doc/clcr.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME clcr)
# Each package's description starts with its own summary: none common to both, which the
# generator would put before each.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${clcr_summary}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging information; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "CLcr project")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# A font that has the Japanese of the windows; the libraries the program links come after it.
set(clcr_depends "fonts-ipafont-gothic | fonts-noto-cjk")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    # dpkg-shlibdeps names every library the program links, Qt among them (its platform plugins,
    # xcb among them, come with libqt6gui6), at the versions of the symbols it uses; listing them
    # here too would name each twice (it needs `file` as well).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    list(APPEND clcr_depends
        "libqt6widgets6 (>= 6.4)" "libqt6gui6 (>= 6.4)" "libqt6core6 (>= 6.4)"
        "libc6 (>= 2.34)" "libstdc++6 (>= 11)" "libgcc-s1 (>= 3.0)")
endif()
list(JOIN clcr_depends ", " CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS)
# Qt's own dialogs and menus in Japanese; without it they are in English, and all else works.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# The Python module: built for one version of Python 3, whose numpy and pandas it uses; the
# libraries it links are named by dpkg-shlibdeps as the program's are.
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-clcr)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(clcr_python_depends
    "python3 (>= ${CLCR_PYTHON_VERSION}~)" "python3 (<< ${CLCR_NEXT_PYTHON_VERSION})"
    python3-numpy python3-pandas)
if(NOT DPKG_SHLIBDEPS)
    list(APPEND clcr_python_depends "libqt6core6 (>= 6.4)" "libc6 (>= 2.34)"
        "libstdc++6 (>= 11)" "libgcc-s1 (>= 3.0)")
endif()
list(JOIN clcr_python_depends ", " CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PYTHON_DESCRIPTION
    "creatinine clearance and Japanese eGFR for Python (numpy, pandas)
The Python module clcr computes the CLcr calculator's equations over numpy
arrays, pandas Series and DataFrames: Cockcroft and Gault, Jelliffe, Sanaka,
the paediatric clearance, the Japanese Society of Nephrology's adult eGFR and
the Japanese paediatric eGFR, each row checked, computed, rounded and warned
of by the program's own code, as its CSV batch computes them. clcr.batch
computes a DataFrame with the CSV batch's columns; it runs on Dask's workers.")

include(CPack)
