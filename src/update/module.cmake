# The self-updater: the release with its keys and version (release/), the download files and their
# checks (files/), the installation, the swap and
# the start-up steps, the status the update task shares with the frame update and its notices;
# the task over the game connection (task/) and the painters (ui/) are modules of their own.
set(KESTRO_UPDATE_PUBKEYS "" CACHE STRING
    "Ed25519 public keys that sign releases, 64 hex digits each, separated by commas; none accepts no update")

# An identity for programs to link in place of the build settings' own (a program names it in its
# KESTRO_BUILD_IDENTITY property): a version, release keys as in KESTRO_UPDATE_PUBKEYS, and an
# update platform (default: "windows-x86_64" for a Windows x86-64 program, none elsewhere).
#   kestro_update_identity(NAME VERSION X.Y.Z KEYS HEX,... [PLATFORM ID])
function(kestro_update_identity name)
  cmake_parse_arguments(I "" "VERSION;KEYS;PLATFORM" "" ${ARGN})
  if(NOT I_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "${name}: the version \"${I_VERSION}\" is not X.Y.Z")
  endif()
  string(REGEX REPLACE "[ \t\r\n]" "" keys "${I_KEYS}")
  if(NOT keys STREQUAL "" AND NOT keys MATCHES "^[0-9A-Fa-f]+(,[0-9A-Fa-f]+)*$")
    message(FATAL_ERROR "${name}: release keys must be 64-digit hex keys separated by commas")
  endif()
  string(REPLACE "," ";" key_list "${keys}")
  foreach(key IN LISTS key_list)
    string(LENGTH "${key}" key_length)
    if(NOT key_length EQUAL 64)
      message(FATAL_ERROR "${name}: the release key \"${key}\" is not 64 hex digits")
    endif()
  endforeach()
  add_library(${name} STATIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/identity/identity.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/..)
  target_compile_definitions(${name} PRIVATE KESTRO_BUILD_VERSION="${I_VERSION}" KESTRO_UPDATE_PUBKEYS="${keys}")
  if(DEFINED I_PLATFORM)
    target_compile_definitions(${name} PRIVATE KESTRO_UPDATE_PLATFORM="${I_PLATFORM}")
  endif()
endfunction()
kestro_update_identity(ovrid_gui_update_identity VERSION ${KESTRO_VERSION} KEYS "${KESTRO_UPDATE_PUBKEYS}")

find_package(tomlplusplus REQUIRED)
# The file steps, the swap's steps and the process start have a form per system (*_posix.cpp,
# *_win32.cpp).
kestro_module(ovrid_gui_update DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/release ${CMAKE_CURRENT_LIST_DIR}/files
              DEPS ovrid_gui_paths ovrid_gui_text ovrid_client tomlplusplus::tomlplusplus
                   PkgConfig::SODIUM PkgConfig::ZSTD Threads::Threads)
target_link_libraries(ovrid_gui_update INTERFACE
  "$<IF:$<BOOL:$<TARGET_PROPERTY:KESTRO_BUILD_IDENTITY>>,$<TARGET_PROPERTY:KESTRO_BUILD_IDENTITY>,ovrid_gui_update_identity>")

include(${CMAKE_CURRENT_LIST_DIR}/task/module.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/module.cmake)
