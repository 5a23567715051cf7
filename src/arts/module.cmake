# The character-grid picture format, the built-in looks and their attacks, the registry of the
# user's own looks, and their loader with its file parser (parse/).
kestro_module(ovrid_gui_arts DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/parse
              DEPS ovrid_gui_paint ovrid_gui_tables ovrid_gui_items ovrid_gui_paths ovrid_gui_text ovrid_client_world)
target_include_directories(ovrid_gui_arts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
