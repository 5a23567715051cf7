# The Verad Erizad (Castle) event's windows: the entry list with its cloaks, the refusal texts,
# the countdown, the result window and the quest weapon's picture, and what the Castle's events do.
kestro_module(ovrid_gui_castle DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_square ovrid_gui_modals ovrid_gui_vocab ovrid_gui_hand ovrid_gui_arts ovrid_gui_feedback
                   ovrid_gui_sound ovrid_client)
