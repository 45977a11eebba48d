# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads). Used for Qt's own
# build and for the program's; scripts/windows.sh passes it as CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
# The program adds the cross-built Qt to the list on its command line.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
# Build tools come from the build machine; libraries, headers and packages from the target's root
# (and the cross-built Qt, which CMAKE_PREFIX_PATH adds).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
