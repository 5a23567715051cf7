# The Q, W and E quick keys: which bag stack each stands for this frame, and the bar's painter.
kestro_module(ovrid_gui_qwe DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_panels ovrid_gui_paint ovrid_client_world)
