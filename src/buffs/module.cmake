# The buff lists of the world view: the own character's running buffs and those of the own
# summons, their kinds and durations, and the painter of their icons.
kestro_module(ovrid_gui_buffs DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_vocab ovrid_gui_paint ovrid_gui_casts)
target_compile_options(ovrid_gui_buffs PRIVATE -ffp-contract=off)
