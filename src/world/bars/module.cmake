# The input side of the bars around the world view (quick slots, party and summon bars, buff icons)
# and the player menu.
kestro_module(ovrid_gui_world_bars DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_world ovrid_gui_input ovrid_gui_qwe ovrid_gui_fonts ovrid_gui_buffs ovrid_client_model)
