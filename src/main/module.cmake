# Start-up and the ovrid-gui executable. The start-up steps are a library so the tests can call
# them; main.cpp alone makes the program.
find_package(CLI11 REQUIRED)
kestro_sources(main_sources ${CMAKE_CURRENT_LIST_DIR})
list(REMOVE_ITEM main_sources ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
add_library(ovrid_gui_main STATIC ${main_sources})
target_link_libraries(ovrid_gui_main PUBLIC ovrid_gui_app ovrid_gui_config CLI11::CLI11)
kestro_include_root(main_root ovrid_gui_main ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_main PUBLIC ${main_root})

# The help text names the web host that the server-address module's build setting gives; that
# module is read after this one, so the setting is taken once every module is known.
set(ovrid_gui_args_source ${CMAKE_CURRENT_LIST_DIR}/args.cpp)
function(ovrid_gui_name_web_host)
  set_property(SOURCE ${ovrid_gui_args_source} APPEND PROPERTY COMPILE_DEFINITIONS
               "KESTRO_WEB_HOST=\"${KESTRO_WEB_HOST}\"")
endfunction()
cmake_language(DEFER CALL ovrid_gui_name_web_host)

add_executable(ovrid-gui ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(ovrid-gui PRIVATE ovrid_gui_main)
set_target_properties(ovrid-gui PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src)
