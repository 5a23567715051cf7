# The prompt layer: which floating window is due this frame and what its answer becomes; the
# window bodies are the modals' and the social and event windows'.
kestro_module(ovrid_gui_world_prompts DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_modals ovrid_gui_trade ovrid_gui_guild ovrid_gui_friends ovrid_gui_square
                   ovrid_gui_castle ovrid_gui_figures ovrid_gui_update_ui)
