# The self-updater: start-up steps and the status the update task shares with the frame update.
kestro_module(ovrid_gui_update DIRS ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(ovrid_gui_update PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
