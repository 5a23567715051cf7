# What the world view draws over the world: speech bubbles, damage numbers, the minimap frame, the
# banner strip, the message log rows, the timed notices, the status rows and the event panel.
kestro_module(ovrid_gui_world_overlays DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_world ovrid_gui_buffs ovrid_gui_paint ovrid_gui_arts ovrid_gui_party)
target_compile_options(ovrid_gui_world_overlays PRIVATE -ffp-contract=off)
