# Dear ImGui 1.86 with its SDL2 and OpenGL 3 backends. Debian's libimgui-dev ships the headers and
# one static archive holding the core and the backends, compiled from the 1.86 sources; it ships no
# .cpp files, so the archive is what we link. Its font code uses the system stb (libstb), and the
# OpenGL 3 backend loads libGL itself at run time.
find_package(SDL2 REQUIRED)
if(NOT TARGET PkgConfig::STB)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()
find_library(OVRID_IMGUI_ARCHIVE NAMES libimgui.a REQUIRED)
find_path(OVRID_IMGUI_INCLUDE imgui.h PATH_SUFFIXES imgui REQUIRED)

add_library(ovrid_gui_imgui_archive STATIC IMPORTED)
set_target_properties(ovrid_gui_imgui_archive PROPERTIES
  IMPORTED_LOCATION ${OVRID_IMGUI_ARCHIVE}
  INTERFACE_INCLUDE_DIRECTORIES "${OVRID_IMGUI_INCLUDE};${OVRID_IMGUI_INCLUDE}/backends"
  INTERFACE_LINK_LIBRARIES "PkgConfig::STB;SDL2::SDL2;${CMAKE_DL_LIBS}")

kestro_module(ovrid_gui_imgui DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui_archive)
