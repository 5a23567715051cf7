# The published game-server address: fetched over HTTPS, cached beside the executable.
set(KESTRO_WEB_HOST "kestro-web.invalid" CACHE STRING
    "Web host that publishes /media/server-ip.txt; a host under .invalid makes no request at all")
set(KESTRO_ADDRESS_KEY "Ovrid-Kestro-metainfo-v01" CACHE STRING
    "Key text (25 characters) of the published address's scramble; the publisher uses the same")
string(LENGTH "${KESTRO_ADDRESS_KEY}" key_length)
if(NOT key_length EQUAL 25)
  message(FATAL_ERROR "KESTRO_ADDRESS_KEY must be 25 characters long")
endif()

find_package(CURL REQUIRED)
find_package(spdlog REQUIRED)
kestro_module(ovrid_gui_server_address DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_paths ovrid_gui_text CURL::libcurl Threads::Threads spdlog::spdlog)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/published.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS KESTRO_WEB_HOST="${KESTRO_WEB_HOST}")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/codec.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS KESTRO_ADDRESS_KEY="${KESTRO_ADDRESS_KEY}")
