# The chat input line of the world view: the message and whisper-target fields.
kestro_module(ovrid_gui_chat_line DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_world ovrid_gui_chat ovrid_gui_input ovrid_gui_fonts)
