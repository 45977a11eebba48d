# The Debian package, made by `cpack -G DEB` in the build folder from the same install rules as
# `cmake --install`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME clcr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "CLcr project")
set(CPACK_PACKAGE_CONTACT "CLcr project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "creatinine clearance calculator for clinicians (Japanese)")
set(CPACK_PACKAGE_DESCRIPTION
    "CLcr estimates a patient's creatinine clearance in mL/min and in L/hr from
routine data by four published equations: Cockcroft and Gault, Jelliffe,
Sanaka (which also uses plasma albumin) and a paediatric equation scaled by
body surface area. Its user interface is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging information; the package does not.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "CLcr project")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Qt no older than the build requires (its platform plugins, xcb among
# them, come with libqt6gui6), and a font that has the Japanese of the windows.
set(clcr_depends
    "libqt6widgets6 (>= 6.4)"
    "libqt6gui6 (>= 6.4)"
    "libqt6core6 (>= 6.4)"
    "fonts-ipafont-gothic | fonts-noto-cjk")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    # Adds the C and C++ run-time libraries at the versions the program was linked against (it
    # needs `file` as well).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    list(APPEND clcr_depends "libc6 (>= 2.34)" "libstdc++6 (>= 11)" "libgcc-s1 (>= 3.0)")
endif()
list(JOIN clcr_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
