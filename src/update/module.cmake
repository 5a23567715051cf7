# The self-updater: the release with its keys and version (release/), the download files and their
# checks (files/), the installation, the swap and
# the start-up steps, the status the update task shares with the frame update and its notices;
# the task over the game connection (task/) and the painters (ui/) are modules of their own.
set(KESTRO_UPDATE_PUBKEYS "" CACHE STRING
    "Ed25519 public keys that sign releases, 64 hex digits each, separated by commas; none accepts no update")
string(REGEX REPLACE "[ \t\r\n]" "" update_keys "${KESTRO_UPDATE_PUBKEYS}")
if(NOT update_keys STREQUAL "" AND NOT update_keys MATCHES "^[0-9A-Fa-f]+(,[0-9A-Fa-f]+)*$")
  message(FATAL_ERROR "KESTRO_UPDATE_PUBKEYS must be 64-digit hex keys separated by commas")
endif()
string(REPLACE "," ";" update_key_list "${update_keys}")
foreach(key IN LISTS update_key_list)
  string(LENGTH "${key}" key_length)
  if(NOT key_length EQUAL 64)
    message(FATAL_ERROR "KESTRO_UPDATE_PUBKEYS: \"${key}\" is not 64 hex digits")
  endif()
endforeach()

find_package(tomlplusplus REQUIRED)
kestro_module(ovrid_gui_update DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/release ${CMAKE_CURRENT_LIST_DIR}/files
              DEPS ovrid_gui_paths ovrid_gui_text ovrid_client tomlplusplus::tomlplusplus
                   PkgConfig::SODIUM PkgConfig::ZSTD Threads::Threads)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/release/keys.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS KESTRO_UPDATE_PUBKEYS="${update_keys}")

include(${CMAKE_CURRENT_LIST_DIR}/task/module.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/module.cmake)
