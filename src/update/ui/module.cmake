# The updater's painters: the notice control and the two modal questions, drawn from the plain
# layouts of update/.
kestro_module(ovrid_gui_update_ui DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_update ovrid_gui_fonts ovrid_gui_imgui ovrid_gui_vocab)
