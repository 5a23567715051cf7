# The Windows build: Windows 10 APIs (Asio's sockets among them), the UTF-16 forms of Win32 calls,
# and SDL without its own main(): every program here has a plain main().
#
# Asio's headers bring windows.h into nearly every unit, with its macros: it comes without min/max,
# the GDI and the window manager (whose macros take names such as CreateWindow or ERROR); a unit
# that calls those parts of Win32 undefines NOGDI or NOUSER before it includes windows.h. The
# prelude, read first by every unit, takes away near and far.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE
                        WIN32_LEAN_AND_MEAN NOMINMAX NOGDI NOUSER SDL_MAIN_HANDLED)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/windows_prelude.hpp>")
# GNU ld reads static libraries once, in order; the layers' libraries need each other both ways.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> -Wl,--start-group <LINK_LIBRARIES> -Wl,--end-group")
