# What the client's events leave for the world view to draw during one stay in the world: the
# effect records, the drawn entities, buffs, the overlays' queues, the event windows' state and
# the fighting sound rules, and the handlers of the events that leave them.
kestro_module(ovrid_gui_effects DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_feedback ovrid_gui_modals ovrid_gui_vocab ovrid_gui_casts ovrid_gui_buffs ovrid_gui_combat
                   ovrid_gui_square ovrid_gui_castle ovrid_gui_view ovrid_gui_text ovrid_gui_chat ovrid_gui_party
                   ovrid_gui_figures_pick ovrid_gui_items ovrid_gui_sound ovrid_gui_tables ovrid_client)
