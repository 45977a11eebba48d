# The Debian package, made by `cpack -G DEB` in the build folder from the same install rules as
# `cmake --install`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clcr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "CLcr project")
set(CPACK_PACKAGE_CONTACT "CLcr project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "creatinine clearance and Japanese eGFR calculator for clinicians (Japanese)")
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
list(JOIN clcr_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
