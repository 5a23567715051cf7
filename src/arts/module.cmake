# The character-grid picture format with the look types (look/), the built-in looks and their
# attacks, the registry of the user's own looks, and their loader with its file parser (parse/).
# The built-in pictures are text (pictures/*.txt) that a build tool packs into the header the look
# table is compiled from.
set(ovrid_gui_arts_out ${CMAKE_CURRENT_BINARY_DIR}/arts/generated)
kestro_generator(ovrid_gui_look_pack SOURCES ${CMAKE_CURRENT_LIST_DIR}/pack/look_pack.cpp)
set(ovrid_gui_look_sources beasts brutes creatures dragons humans npcs undead women)
list(TRANSFORM ovrid_gui_look_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/pictures/)
list(TRANSFORM ovrid_gui_look_sources APPEND .txt)
add_custom_command(OUTPUT ${ovrid_gui_arts_out}/arts/builtin_pictures.hpp
  COMMAND ovrid_gui_look_pack ${ovrid_gui_arts_out}/arts/builtin_pictures.hpp ${ovrid_gui_look_sources}
  DEPENDS ovrid_gui_look_pack ${ovrid_gui_look_sources}
  COMMENT "Packing the built-in looks")

kestro_module(ovrid_gui_arts DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/look ${CMAKE_CURRENT_LIST_DIR}/parse
              DEPS ovrid_gui_paint ovrid_gui_tables ovrid_gui_items ovrid_gui_paths ovrid_gui_text ovrid_client_world)
target_sources(ovrid_gui_arts PRIVATE ${ovrid_gui_arts_out}/arts/builtin_pictures.hpp)
target_include_directories(ovrid_gui_arts PRIVATE ${ovrid_gui_arts_out})
