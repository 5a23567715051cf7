# The ground grids and the footstep sounds. The grids come from map files of our own that
# make_ground paints from the maps' terrain descriptions and scrambles while building; they are
# linked in as one blob.
set(ground_dir ${CMAKE_CURRENT_BINARY_DIR}/footsteps)
set(ground_blob ${ground_dir}/map_files.bin)
set(ground_source ${ground_dir}/embedded_map_files.cpp)
add_executable(ovrid_gui_make_ground ${CMAKE_CURRENT_LIST_DIR}/ground_maker/make_ground.cpp
               ${CMAKE_CURRENT_LIST_DIR}/ground_maker/ground_layout.cpp ${CMAKE_CURRENT_LIST_DIR}/map_file.cpp)
target_include_directories(ovrid_gui_make_ground PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(ovrid_gui_make_ground PRIVATE ovrid_terrain_authoring ovrid_terrain_tables)
add_custom_command(OUTPUT ${ground_blob}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ground_dir}
  COMMAND ovrid_gui_make_ground ${OVRID_TERRAIN_MAPS} ${ground_blob}
  DEPENDS ovrid_gui_make_ground ${OVRID_TERRAIN_DESCRIPTIONS}
  COMMENT "Making the ground grids' map files")
set(GROUND_BLOB ${ground_blob})
configure_file(${CMAKE_CURRENT_LIST_DIR}/embedded_map_files.cpp.in ${ground_source} @ONLY)
set_source_files_properties(${ground_source} PROPERTIES OBJECT_DEPENDS ${ground_blob})

kestro_module(ovrid_gui_footsteps DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_client_codec)
target_sources(ovrid_gui_footsteps PRIVATE ${ground_source} ${ground_blob})

# Our layers rebuilt from the descriptions, for the tests that check the embedded files and the
# footsteps against them.
add_library(ovrid_gui_ground_layout STATIC ${CMAKE_CURRENT_LIST_DIR}/ground_maker/ground_layout.cpp)
target_link_libraries(ovrid_gui_ground_layout PUBLIC ovrid_gui_footsteps ovrid_terrain_authoring ovrid_client_model)
kestro_include_root(ground_layout_root ovrid_gui_ground_layout ${CMAKE_CURRENT_LIST_DIR}/ground_maker)
target_include_directories(ovrid_gui_ground_layout PUBLIC ${ground_layout_root})
target_compile_definitions(ovrid_gui_ground_layout PUBLIC OVRID_TERRAIN_MAPS="${OVRID_TERRAIN_MAPS}")
