# The application's words: what a screen asks for (UserAction), what a task answers (ActionOutcome),
# the NPC window kinds, the results of the requests that walk first, the queue the answers travel
# on and the context a client event is applied with. Every feature speaks them; none of them knows
# a feature.
kestro_module(ovrid_gui_vocab DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_hand ovrid_gui_tables ovrid_gui_sound ovrid_client)
# Only the defaulted copies, moves and destruction of the two sums: line tables are enough there.
kestro_line_tables(${CMAKE_CURRENT_LIST_DIR}/user_action_members.cpp ${CMAKE_CURRENT_LIST_DIR}/action_outcome_members.cpp)
