# Cross-building for 64-bit Windows on Debian with MinGW-w64 (the posix
# flavour, whose std::thread the redraw's band pool needs). Used for the
# toolkit and for VELDRAKE alike:
#   cmake -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64-x86_64.cmake \
#         -DVELDRAKE_WINDOWS_PREFIX=<the toolkit built for Windows> ...
# tools/build-windows.sh does both.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(veldrake_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${veldrake_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${veldrake_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${veldrake_triple}-windres)

# Where the Windows libraries live: the compiler's own, and the toolkit built
# for Windows. The host's libraries (Linux Qt, Linux GoogleTest) must never be
# found for the target, so libraries, headers and packages are looked for
# there only; programs (the host's moc, rcc, uic) are taken from the host.
set(VELDRAKE_WINDOWS_PREFIX "" CACHE PATH "The toolkit built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELDRAKE_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${veldrake_triple})
if(VELDRAKE_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${VELDRAKE_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
