# The application core: the application record, its creator and the per-frame update.
kestro_module(ovrid_gui_app DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_shell ovrid_gui_select ovrid_gui_login ovrid_gui_sound ovrid_gui_footsteps ovrid_gui_arts
                   ovrid_gui_update ovrid_gui_update_task ovrid_gui_update_ui ovrid_gui_paths ovrid_gui_server_address
                   ovrid_gui_assets ovrid_gui_fonts ovrid_gui_config ovrid_gui_tables ovrid_gui_select_classes ovrid_gui_hunt ovrid_gui_casts
                   ovrid_gui_buffs ovrid_gui_combat ovrid_gui_castle ovrid_gui_hand ovrid_gui_world_animate
                   ovrid_gui_world_pick ovrid_gui_mobs_figures ovrid_gui_modals ovrid_gui_guild ovrid_gui_friends
                   ovrid_gui_square ovrid_gui_castle_windows ovrid_gui_chat ovrid_gui_qwe ovrid_gui_input
                   ovrid_gui_terrain ovrid_gui_minimap ovrid_gui_mix ovrid_gui_text
                   ovrid_client)
target_include_directories(ovrid_gui_app PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
# The user-action records alone, header only: the window bodies write them without the core.
add_library(ovrid_gui_actions INTERFACE)
target_include_directories(ovrid_gui_actions INTERFACE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(ovrid_gui_actions INTERFACE ovrid_client)
