# Texts measured with a font (label app).
kestro_test_suite(ovrid_gui_imgui_tests LABEL app DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui ovrid_gui_fonts)
