# What the world view draws over the world, on a recording painter: overlays at chosen instants,
# the status rows, the event panel's texts and the buff icons (label world).
kestro_test_suite(ovrid_gui_world_overlays_tests LABEL world DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_overlays ovrid_gui_buffs)
