# The side panels this screen paints itself: the shop's title, the trade window's frame and
# buttons, the guild window's head; the move list's window is the buttons module's.
kestro_module(ovrid_gui_world_side DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world_panels ovrid_gui_world_buttons ovrid_gui_text ovrid_client)
