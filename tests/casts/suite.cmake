# The effect records (casts with their forms and lengths, charges, blows, merle strikes, tile marks
# and fades), the effect canvas, shapes and builders with their golden cells, the painters of casts,
# charges and marks (nova/), and the point lists of the effects (label casts).
kestro_test_suite(ovrid_gui_casts_tests LABEL casts DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/nova
                  DEPS ovrid_gui_casts ovrid_gui_casts_nova)
