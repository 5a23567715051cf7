# The painter, colours, pixel snapping and shadowed text (label paint). The draw-list tests run on
# a GUI context without a window.
kestro_test_suite(ovrid_gui_paint_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_paint)
