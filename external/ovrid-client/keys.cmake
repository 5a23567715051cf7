# Turns the key file (OVRID_KEYS_FILE, one "name = hex bytes" line per setting, '#' comments) into
# the header ovrid_client/ovriddec/build_keys.hpp at configure time. Only src/ovriddec includes it.

set(kestro_key_sizes scramble_table=32 decrypt_keys=48 encrypt_keys=48 check_seed=1 size_mask=1
    login_key_a=3 login_key_b=3 client_serial=16)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${OVRID_KEYS_FILE}")
if(NOT EXISTS "${OVRID_KEYS_FILE}")
  message(FATAL_ERROR "key file ${OVRID_KEYS_FILE} not found (make one with the ovrid_keygen tool)")
endif()
file(STRINGS "${OVRID_KEYS_FILE}" key_lines)

set(key_definitions "")
set(seen_keys "")
foreach(line IN LISTS key_lines)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([a-z_]+)[ \t]*=[ \t]*([0-9A-Fa-f \t]+)$")
    message(FATAL_ERROR "${OVRID_KEYS_FILE}: cannot read the line '${line}'")
  endif()
  set(name "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "[ \t]" "" hex "${CMAKE_MATCH_2}")
  set(size "")
  foreach(entry IN LISTS kestro_key_sizes)
    if(entry MATCHES "^${name}=([0-9]+)$")
      set(size "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(size STREQUAL "")
    message(FATAL_ERROR "${OVRID_KEYS_FILE}: unknown setting '${name}'")
  endif()
  if(name IN_LIST seen_keys)
    message(FATAL_ERROR "${OVRID_KEYS_FILE}: '${name}' is set twice")
  endif()
  string(LENGTH "${hex}" digits)
  math(EXPR wanted "${size} * 2")
  if(NOT digits EQUAL wanted)
    message(FATAL_ERROR "${OVRID_KEYS_FILE}: '${name}' needs ${size} bytes")
  endif()
  list(APPEND seen_keys "${name}")
  string(REGEX REPLACE "([0-9A-Fa-f][0-9A-Fa-f])" "0x\\1," bytes "${hex}")
  if(size EQUAL 1)
    string(REGEX REPLACE ",$" "" bytes "${bytes}")
    string(APPEND key_definitions "inline constexpr std::uint8_t ${name} = ${bytes};\n")
  else()
    string(APPEND key_definitions "inline constexpr std::array<std::uint8_t, ${size}> ${name}{${bytes}};\n")
  endif()
endforeach()
foreach(entry IN LISTS kestro_key_sizes)
  string(REGEX REPLACE "=.*$" "" name "${entry}")
  if(NOT name IN_LIST seen_keys)
    message(FATAL_ERROR "${OVRID_KEYS_FILE}: '${name}' is missing")
  endif()
endforeach()

set(keys_header "${CMAKE_CURRENT_BINARY_DIR}/generated-keys/ovrid_client/ovriddec/build_keys.hpp")
file(CONFIGURE OUTPUT "${keys_header}" @ONLY CONTENT [=[
#pragma once
// Made from the key file at configure time; do not edit. Key material: never log it.

#include <array>
#include <cstdint>

namespace ovrid_client::ovriddec::build {

@key_definitions@
}  // namespace ovrid_client::ovriddec::build
]=])

add_library(ovrid_client_keys INTERFACE)
target_include_directories(ovrid_client_keys INTERFACE "${CMAKE_CURRENT_BINARY_DIR}/generated-keys")
