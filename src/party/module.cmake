# How each member of the party stands, for the party bar, and who fights on the own side.
kestro_module(ovrid_gui_party DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_client)
