# The saved login "kestro-auth.txt": the last account and password that reached the character list.
set(KESTRO_AUTH_KEY "q7Vw-Kestro~Ovrid/102w.Lg!m3Zx" CACHE STRING
    "Key of the saved-login scramble: 30 printable ASCII characters, the same for every build that shares the file")
string(LENGTH "${KESTRO_AUTH_KEY}" auth_key_length)
if(NOT auth_key_length EQUAL 30 OR NOT KESTRO_AUTH_KEY MATCHES "^[ -~]+$" OR KESTRO_AUTH_KEY MATCHES "[\"\\\\]")
  message(FATAL_ERROR "KESTRO_AUTH_KEY must be 30 printable ASCII characters without quotes or backslashes")
endif()

kestro_module(ovrid_gui_login DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_paint ovrid_gui_paths ovrid_gui_text ovrid_gui_imgui ovrid_gui_fonts ovrid_client)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/saved_login.cpp PROPERTIES
  COMPILE_DEFINITIONS "KESTRO_AUTH_KEY=\"${KESTRO_AUTH_KEY}\"")
