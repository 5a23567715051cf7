# The hand-painted panels: frame, buttons, item grids, items and the zen row; the item tooltip's
# lines and its box; the party panel and the map names; the item panels over the item rules
# (item_panels/).
kestro_module(ovrid_gui_panels DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_arts ovrid_gui_items ovrid_gui_require ovrid_gui_mix ovrid_gui_text ovrid_gui_party ovrid_gui_hand
                   ovrid_client)
include(${CMAKE_CURRENT_LIST_DIR}/item_panels/module.cmake)
