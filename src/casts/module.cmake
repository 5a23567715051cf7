# Spell effects: point generators shared by the effect builders. Effect geometry is 32-bit float
# with no contraction into fused multiply-adds, so cells land where they land on every machine.
kestro_module(ovrid_gui_casts DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_paint)
target_include_directories(ovrid_gui_casts PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_options(ovrid_gui_casts PRIVATE -ffp-contract=off)
