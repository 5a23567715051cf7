# The trade's own windows: the zen to put into a trade.
kestro_module(ovrid_gui_trade DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_modals)
target_include_directories(ovrid_gui_trade PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
