# The surroundings of every test, whatever environment CTest was started from: a UTF-8 locale, in
# which the program and the X tools write and read the windows' Japanese titles alike, and a
# runtime folder of the tests' own, private as a desktop session's is, so that Qt neither warns
# of a missing one nor falls back to a shared /tmp/runtime-USER.
set(clcr_runtime_folder ${CMAKE_BINARY_DIR}/tests/runtime)
file(MAKE_DIRECTORY ${clcr_runtime_folder})
file(CHMOD ${clcr_runtime_folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(clcr_process_environment LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=${clcr_runtime_folder})
if(CLCR_SANITIZE)
    # Where undefined behaviour was met, not only what it was; and leaks of other libraries set
    # aside.
    list(APPEND clcr_process_environment UBSAN_OPTIONS=print_stacktrace=1
         "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/sanitizer/lsan.supp")
endif()
# A Qt Test program runs on the offscreen platform unless its test names another.
set(clcr_test_environment QT_QPA_PLATFORM=offscreen ${clcr_process_environment})
# Runs a test's command on an X server of its own: with-xvfb.sh [XVFB_OPTION...] -- COMMAND...
set(clcr_with_xvfb ${CMAKE_CURRENT_LIST_DIR}/support/with-xvfb.sh)
# The program as the tests' scripts start it: through the emulator in a cross build (Wine, for the
# Windows build), as itself otherwise.
if(CMAKE_CROSSCOMPILING)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " clcr_emulator)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tests/clcr-emulated
         CONTENT "#!/bin/sh\nexec ${clcr_emulator} \"$<TARGET_FILE:clcr>\" \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(clcr_program ${CMAKE_BINARY_DIR}/tests/clcr-emulated)
else()
    set(clcr_program $<TARGET_FILE:clcr>)
endif()
