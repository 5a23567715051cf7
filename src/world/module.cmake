# The world screen: the interface state of one stay in the world, what the own character's events
# do to it, and the screen's layout here; each sub-folder with a module.cmake defines its own
# targets.
kestro_module(ovrid_gui_world DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_chat ovrid_gui_config ovrid_gui_figures_animate ovrid_gui_guild ovrid_gui_hunt ovrid_gui_minimap ovrid_gui_qwe ovrid_gui_update ovrid_gui_paint ovrid_gui_terrain ovrid_gui_vocab ovrid_gui_feedback ovrid_gui_friends ovrid_gui_effects
                   ovrid_gui_npc ovrid_gui_pending ovrid_gui_trade ovrid_gui_panels ovrid_gui_modals ovrid_gui_view ovrid_gui_sound
                   ovrid_gui_hand ovrid_gui_items
                   ovrid_client)
file(GLOB world_module_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/module.cmake)
foreach(world_module_file IN LISTS world_module_files)
  include(${world_module_file})
endforeach()
