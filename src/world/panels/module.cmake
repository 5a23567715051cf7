# The hand-painted panels: frame, buttons, item grids, items and the zen row; the item tooltip's
# lines and its box; the party panel and the map names. Each sub-folder with a module.cmake defines
# its own targets.
kestro_module(ovrid_gui_world_panels DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_arts ovrid_gui_items ovrid_gui_require ovrid_gui_mix ovrid_gui_text ovrid_gui_party ovrid_client)
target_include_directories(ovrid_gui_world_panels PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
file(GLOB panel_module_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/module.cmake)
foreach(panel_module_file IN LISTS panel_module_files)
  include(${panel_module_file})
endforeach()
