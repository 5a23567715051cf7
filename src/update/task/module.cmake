# The update task: asks the game server for a newer build and downloads it in parts over the game
# connection, with the installation on the pool for blocking work.
kestro_module(ovrid_gui_update_task DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_update ovrid_client)
