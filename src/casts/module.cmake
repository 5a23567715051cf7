# Spell and monster effects: the records of the running effects (casts, charges, blows, merle
# strikes, tile marks, fades, monster attack poses) that the event applier fills and the painters
# read, the effect canvas with its shapes and one builder per effect, and the
# point generators shared by the effect builders. Effect geometry is 32-bit float with no
# contraction into fused multiply-adds, so cells land where they land on every machine. nova/ paints
# the effects, charges and marks on the world view.
kestro_module(ovrid_gui_casts DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_view ovrid_gui_vocab ovrid_gui_paint ovrid_gui_arts ovrid_gui_items)
target_compile_options(ovrid_gui_casts PRIVATE -ffp-contract=off)
file(GLOB casts_module_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/module.cmake)
foreach(casts_module_file IN LISTS casts_module_files)
  include(${casts_module_file})
endforeach()
