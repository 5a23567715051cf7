# The side panels of the game screen: the pass that paints the open windows through their own
# painters, those this screen paints itself (the shop, the trade window's frame and buttons, the
# guild window's head), and the frame's steps that paint them and take their buttons' clicks.
kestro_module(ovrid_gui_world_side DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_panels ovrid_gui_item_panels ovrid_gui_world_item_windows
                   ovrid_gui_world_buttons ovrid_gui_character ovrid_gui_trade ovrid_gui_warehouse ovrid_gui_friends
                   ovrid_gui_guild ovrid_gui_mix ovrid_gui_text ovrid_gui_imgui ovrid_client)
