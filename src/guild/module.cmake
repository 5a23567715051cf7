# The guild windows: the guild master's question, the create form with its mark editor, the leave
# confirmation, the member list and the mark painter, with their state and what the answers to the
# guild requests and the answer to a join request do to them and the log.
kestro_module(ovrid_gui_guild DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_modals ovrid_gui_vocab ovrid_gui_paint ovrid_client)
