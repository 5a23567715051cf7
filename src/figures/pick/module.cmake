# Picking: what lies under the pointer on the world view (figures by where they are drawn, the
# service NPCs, ground items, tiles) and the weapons a figure holds.
kestro_module(ovrid_gui_figures_pick DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_view ovrid_gui_arts ovrid_gui_casts ovrid_gui_items ovrid_gui_vocab ovrid_client)
