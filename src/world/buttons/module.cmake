# The input side of the hand-painted panels' buttons, and the move list to the map gates.
kestro_module(ovrid_gui_world_buttons DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_world ovrid_gui_mix ovrid_gui_paint)
