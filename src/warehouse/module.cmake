# The warehouse side panel: the account's items in an 8 x 15 grid, its zen and the two zen buttons.
kestro_module(ovrid_gui_warehouse DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_hand ovrid_gui_panels)
