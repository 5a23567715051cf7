# The built-in game tables the client library is handed at login, with their monster texts, and what
# a monster class is in the Verad Erizad castles with the gate's and statues' sounds.
kestro_module(ovrid_gui_tables DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_items)
ovrid_gui_embed(ovrid_gui_tables monster_text ${CMAKE_CURRENT_LIST_DIR}/data/monsters.txt)
ovrid_gui_embed(ovrid_gui_tables npc_text ${CMAKE_CURRENT_LIST_DIR}/data/npcs.txt)
