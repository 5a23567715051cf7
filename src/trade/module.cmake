# The trade: the interface's follow-up of an open trade, the trade's own windows, one side of the
# trade window (the zen to put into a trade; its header, confirmation, offered items and zen) and
# what the trade's opening and end do to the log and the sounds.
kestro_module(ovrid_gui_trade DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_modals ovrid_gui_panels ovrid_gui_pending ovrid_gui_sound)
