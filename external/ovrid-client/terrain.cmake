# The built-in terrain grids: tools/terrain-gen builds them from the map descriptions while
# building and they are linked into the model as one blob.
if(NOT TARGET ovrid_terrain_gen)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/terrain-gen ${PROJECT_BINARY_DIR}/tools/terrain-gen)
endif()

set(terrain_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/terrain)
set(terrain_blob ${terrain_dir}/built_in_terrain.bin)
set(terrain_source ${terrain_dir}/built_in_terrain.cpp)
add_custom_command(
  OUTPUT ${terrain_blob} ${terrain_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${terrain_dir}
  COMMAND ovrid_terrain_gen ${OVRID_TERRAIN_MAPS} ${terrain_blob} ${terrain_source}
  DEPENDS ovrid_terrain_gen ${OVRID_TERRAIN_DESCRIPTIONS}
  COMMENT "Building the terrain grids from their descriptions")
set_source_files_properties(${terrain_source} PROPERTIES
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}/src/terrain
  OBJECT_DEPENDS ${terrain_blob})
target_sources(ovrid_client_model_impl PRIVATE ${terrain_source})
