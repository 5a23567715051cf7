# Cross build for Windows x86-64 with Debian's MinGW-w64 compiler (posix threads, for std::thread).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKESTRO_WINDOWS_PREFIX=<dependency prefix> ...
# Libraries, headers and packages are looked for only in the dependency prefix (scripts/windows-deps
# builds it) and in the compiler's own folder; programs are the build machine's. Windows programs
# run under Wine in a prefix of the build folder (KESTRO_WINE_PREFIX), so test discovery works.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(kestro_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kestro_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kestro_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${kestro_triple}-windres)

if(NOT KESTRO_WINDOWS_PREFIX)
  set(KESTRO_WINDOWS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../build-windows/prefix")
endif()
get_filename_component(KESTRO_WINDOWS_PREFIX "${KESTRO_WINDOWS_PREFIX}" ABSOLUTE)
# try_compile projects read this file again and need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESTRO_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${kestro_triple} "${KESTRO_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The prefix is this platform's system folder: its headers (the header-only libraries among them)
# are seen by every target, as /usr/include is by a native build.
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES "${KESTRO_WINDOWS_PREFIX}/include")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${KESTRO_WINDOWS_PREFIX}/include")

# pkg-config answers for the prefix only, with the libraries' own dependencies since every one is
# static.
set(ENV{PKG_CONFIG_LIBDIR} "${KESTRO_WINDOWS_PREFIX}/lib/pkgconfig:/usr/${kestro_triple}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_ARGN --static)

# One executable that starts from an empty folder: no compiler runtime DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs of the build run under Wine through cmake/wine-run (see there why not Wine itself).
if(NOT KESTRO_WINE_PREFIX)
  set(KESTRO_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
endif()
find_program(KESTRO_WINE NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_DEFAULT_PATH)
if(KESTRO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env KESTRO_WINE=${KESTRO_WINE} ${CMAKE_CURRENT_LIST_DIR}/wine-run
      ${KESTRO_WINE_PREFIX})
endif()
