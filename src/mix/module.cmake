# Mixing: the goblin's recipes and rates, the trainer's revive, the gem NPCs' box and the
# per-frame verdict the NPC panels show.
kestro_module(ovrid_gui_mix DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_items)
