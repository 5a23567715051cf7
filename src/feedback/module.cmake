# What the handlers tell the player: the message log of one stay in the world.
kestro_module(ovrid_gui_feedback DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_client)
