# The scene tool: its JSON reader and scene files (label paint), and every scene rendered under
# Xvfb (label gui-scene), each a test: the gallery checked pixel by pixel, the terrain scene through
# the terrain texture against tile by tile. The PNGs stay in build/scene/.
kestro_test_suite(ovrid_scene_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_scene_parts)
target_compile_definitions(ovrid_scene_tests PRIVATE KESTRO_SCENES_DIR="${CMAKE_SOURCE_DIR}/tools/scene/scenes")

# The scene tool and its checks run on the build machine.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
add_executable(ovrid_scene_gallery_check ${CMAKE_CURRENT_LIST_DIR}/check/gallery_check.cpp)
target_link_libraries(ovrid_scene_gallery_check PRIVATE ovrid_scene_parts PkgConfig::STB GTest::gtest)
target_include_directories(ovrid_scene_gallery_check PRIVATE ${KESTRO_TEST_ROOT})
add_executable(ovrid_scene_terrain_check ${CMAKE_CURRENT_LIST_DIR}/check/terrain_check.cpp)
target_link_libraries(ovrid_scene_terrain_check PRIVATE ovrid_scene_parts PkgConfig::STB GTest::gtest)
target_include_directories(ovrid_scene_terrain_check PRIVATE ${KESTRO_TEST_ROOT})
# A test for each scene, so each has the time limit of its own (a loaded machine renders slowly);
# the terrain scene's two paths in one, for their comparison.
file(GLOB scene_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/scene/scenes/*.json)
set(scene_runs "terrain-texture terrain-tiles")
foreach(file IN LISTS scene_files)
  get_filename_component(name ${file} NAME_WLE)
  if(NOT name MATCHES "^terrain-t(exture|iles)$")
    list(APPEND scene_runs ${name})
  endif()
endforeach()
foreach(run IN LISTS scene_runs)
  separate_arguments(names UNIX_COMMAND "${run}")
  list(GET names 0 first)
  add_test(NAME scene_picture_${first}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check/render_scenes.sh $<TARGET_FILE:ovrid-scene>
                   $<TARGET_FILE:ovrid_scene_gallery_check> $<TARGET_FILE:ovrid_scene_terrain_check>
                   ${CMAKE_SOURCE_DIR}/tools/scene/scenes ${CMAKE_BINARY_DIR}/scene ${names})
  set_tests_properties(scene_picture_${first} PROPERTIES LABELS gui-scene TIMEOUT 120)
endforeach()
