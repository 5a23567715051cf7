# Item requirements against the own character, the refusal texts and the class names.
kestro_module(ovrid_gui_require DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_items)
