# The built-in item knowledge: stored data, values, weapons and pictures (label items).
kestro_test_suite(ovrid_gui_items_tests LABEL items DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_items ovrid_gui_item_source)
target_compile_definitions(ovrid_gui_items_tests PRIVATE
                           KESTRO_ITEM_TABLE_SOURCE="${CMAKE_SOURCE_DIR}/src/items/data/items.txt"
                           KESTRO_ITEM_ART_SOURCE="${CMAKE_SOURCE_DIR}/src/items/data/item_art.txt")
