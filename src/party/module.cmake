# How each member of the party stands, for the party bar.
kestro_module(ovrid_gui_party DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_client)
