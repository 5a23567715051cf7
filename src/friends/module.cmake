# The friends and mail panel, its list, its four windows (add, delete, read, write), and what the
# answers to its requests, the friend answers and new letters do to it, the log and the sounds.
kestro_module(ovrid_gui_friends DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_feedback ovrid_gui_modals ovrid_gui_vocab ovrid_gui_panels ovrid_gui_paint ovrid_gui_text
                   ovrid_gui_sound ovrid_client)
