# The Reror Ovorez (Square) event's windows: the entry list with its tickets, the refusal texts,
# the battle times and the result with its ranking, as the Square's events set them.
kestro_module(ovrid_gui_square DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_modals ovrid_gui_vocab ovrid_gui_hand ovrid_client)
