# cmake/x86_64-w64-mingw32.cmake: builds rix.exe for 64-bit Windows with
# Debian's MinGW-w64 cross compiler (g++-mingw-w64-x86-64-posix), linked
# statically so that rix.exe runs alone; the tests run the programs under
# Wine (wine64), with a Wine prefix of the build's own (tests/cross.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)  # GoogleTest enables C
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Debian puts wine64 outside the search path (the wine package adds the
# wrapper). The prefix lies in the build folder, so that nothing lands in
# the user's home; tools/cross-test starts Wine in it once (wineboot).
# Wine keeps its server's socket under TMPDIR, which the golden runner sets
# for each case: without it every run shares the one server (rix.exe takes
# its temporary folder from Windows, TMP and TEMP, not from TMPDIR).
find_program(RIX_WINE64 NAMES wine64 PATHS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT RIX_WINE64)
  set(RIX_WINE64 wine64)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR env -u TMPDIR
    WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all ${RIX_WINE64})
