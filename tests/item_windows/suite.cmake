# The item windows over the interface state: the frame's item layout, drops and item clicks, and
# the invariant that no click or drop loses or doubles an item (label app).
kestro_test_suite(ovrid_gui_item_windows_tests LABEL app DIR ${CMAKE_CURRENT_LIST_DIR}
                  DEPS ovrid_gui_world_item_windows ovrid_gui_panels_items ovrid_gui_main ovrid_client_test_support)
target_include_directories(ovrid_gui_item_windows_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${CMAKE_CURRENT_LIST_DIR}/../gui_state)
