# The prompt layer's rules: which floating window is due this frame, and the one action a frame
# leaves with.
kestro_module(ovrid_gui_world_prompts DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_app)
