# The prompt layer: which floating window is due this frame and what its answer becomes; the
# window bodies are the modals' and the social windows'.
kestro_module(ovrid_gui_world_prompts DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_app ovrid_gui_modals)
target_include_directories(ovrid_gui_world_prompts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
