# What the item windows do with the interface state: where each shown item lies this frame, and
# what a click on an item or a drop of the held item changes and asks the server for.
kestro_module(ovrid_gui_world_item_windows DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_hand ovrid_gui_panels ovrid_gui_item_panels)
