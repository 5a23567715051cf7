# The Verad Erizad event's rules that other features read.
kestro_module(ovrid_gui_castle DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_castle PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
# The event's windows, texts and state, over the interface's widgets: their own targets.
include(${CMAKE_CURRENT_LIST_DIR}/windows/module.cmake)
