# The held item and where items may lie: container occupancy, the equipment slots, the drop and
# jewel rules and the rules of item clicks, as plain functions of the snapshot.
kestro_module(ovrid_gui_hand DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_items ovrid_gui_require ovrid_gui_paint ovrid_client)
