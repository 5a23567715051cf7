# The auto-hunt task and the settings the skill bar hands it.
kestro_module(ovrid_gui_hunt DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_vocab ovrid_gui_items ovrid_gui_casts ovrid_client spdlog::spdlog)
