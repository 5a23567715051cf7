# The painters of the effects on the world view: every running cast and nova charge behind and in
# front of the figures, the tile marks and the merle's strikes.
kestro_module(ovrid_gui_casts_nova DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_casts ovrid_gui_view ovrid_gui_arts ovrid_gui_paint)
target_compile_options(ovrid_gui_casts_nova PRIVATE -ffp-contract=off)
