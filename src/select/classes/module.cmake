# The class names and the create window's classes, apart from the select screen so that the
# panels below it can name a class.
kestro_module(ovrid_gui_select_classes DIRS ${CMAKE_CURRENT_LIST_DIR})
