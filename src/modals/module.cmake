# The small windows of the game screen: the modal frame and its close test, the widgets the
# window bodies share, and the generic bodies (confirmation, invitation, amounts, sale, option
# list, message box), and what an invitation does before its window opens.
kestro_module(ovrid_gui_modals DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_input ovrid_gui_vocab ovrid_gui_fonts ovrid_gui_paint ovrid_gui_panels ovrid_gui_feedback
                   ovrid_gui_sound ovrid_client)
