# The character-grid picture format with the look types (look/), the built-in looks (pictures/)
# and their attacks, the registry of the user's own looks, and their loader with its file parser
# (parse/).
kestro_module(ovrid_gui_arts DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/look ${CMAKE_CURRENT_LIST_DIR}/parse
                   ${CMAKE_CURRENT_LIST_DIR}/pictures
              DEPS ovrid_gui_paint ovrid_gui_tables ovrid_gui_items ovrid_gui_paths ovrid_gui_text ovrid_client_world)
