# The world screen's frame: its keys and clicks, the window bookkeeping and the frame itself.
kestro_module(ovrid_gui_world_show DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_hunt ovrid_gui_world ovrid_gui_world ovrid_gui_world_side ovrid_gui_panels ovrid_gui_item_panels ovrid_gui_world_item_windows ovrid_gui_world_prompts ovrid_gui_hand ovrid_gui_world_hud ovrid_gui_chat ovrid_gui_chat_line ovrid_gui_input
                   ovrid_gui_qwe ovrid_gui_world_bars ovrid_gui_world_skills
                   ovrid_gui_world_tick ovrid_gui_world_overlays ovrid_gui_figures_pick ovrid_gui_figures
                   ovrid_gui_terrain ovrid_gui_minimap ovrid_gui_arts ovrid_gui_casts ovrid_gui_items ovrid_gui_imgui)
