# The item panels drawn over the item rules: the inventory with its equipment, the NPC boxes, and
# the held item with its drop marks and the tooltip at the pointer.
kestro_module(ovrid_gui_item_panels DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_items ovrid_gui_pending ovrid_gui_sound ovrid_gui_vocab ovrid_gui_hand ovrid_gui_mix ovrid_gui_panels)
