# The requests waiting for their answer (the NPC window's close, the mix, an item move, a stat
# point, a talk, a shop's sale or purchase) and the walks they forbid meanwhile.
kestro_module(ovrid_gui_pending DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_vocab ovrid_gui_hand ovrid_client)
