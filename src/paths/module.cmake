# Where the program and its files lie, and the safe reading and writing of lasting files.
kestro_module(ovrid_gui_paths DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_text)
