# Picking: what lies under the pointer on the world view (figures by where they are drawn, ground
# items, tiles), the eight-direction cone that finds the target of an attack, and the weapons a
# figure holds.
kestro_module(ovrid_gui_world_pick DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_mobs_blows ovrid_gui_casts ovrid_gui_items ovrid_client)
target_include_directories(ovrid_gui_world_pick PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
