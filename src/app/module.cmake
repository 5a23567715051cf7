# The application: the application record, its creator, the per-frame update and the outcomes'
# routing at the top, the login's session record with its tasks (session/), the action tasks
# (action/) and the requests they share (requests/), the client events' application (events/),
# the replies' effects on the interface state (replies/) and the owner lookup both use (owners/).
kestro_module(ovrid_gui_app
              DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/session ${CMAKE_CURRENT_LIST_DIR}/action
                   ${CMAKE_CURRENT_LIST_DIR}/requests ${CMAKE_CURRENT_LIST_DIR}/events ${CMAKE_CURRENT_LIST_DIR}/replies
                   ${CMAKE_CURRENT_LIST_DIR}/owners
              DEPS ovrid_gui_character ovrid_gui_item_panels ovrid_gui_npc ovrid_gui_party ovrid_gui_pending ovrid_gui_trade ovrid_gui_warehouse ovrid_gui_shell ovrid_gui_select ovrid_gui_login ovrid_gui_sound ovrid_gui_footsteps ovrid_gui_arts
                   ovrid_gui_update ovrid_gui_update_task ovrid_gui_update_ui ovrid_gui_paths ovrid_gui_server_address
                   ovrid_gui_assets ovrid_gui_fonts ovrid_gui_config ovrid_gui_tables ovrid_gui_select_classes ovrid_gui_hunt ovrid_gui_casts
                   ovrid_gui_buffs ovrid_gui_combat ovrid_gui_castle ovrid_gui_hand ovrid_gui_figures_animate
                   ovrid_gui_figures_pick ovrid_gui_figures ovrid_gui_modals ovrid_gui_guild ovrid_gui_friends
                   ovrid_gui_square ovrid_gui_chat ovrid_gui_qwe ovrid_gui_input ovrid_gui_world_show ovrid_gui_world
                   ovrid_gui_effects ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_view
                   ovrid_gui_terrain ovrid_gui_minimap ovrid_gui_mix
                   ovrid_client)
# The user actions' visits have a branch per action, most only starting a task: their full debug
# information costs more memory than all the rest of their compile.
kestro_line_tables(${CMAKE_CURRENT_LIST_DIR}/action_dispatch.cpp ${CMAKE_CURRENT_LIST_DIR}/task_actions.cpp
                   ${CMAKE_CURRENT_LIST_DIR}/social_task_actions.cpp)
# So has the client events' visit, with a branch per event kind: line tables take its compile
# from 19 s to 14 s.
kestro_line_tables(${CMAKE_CURRENT_LIST_DIR}/events/apply_events.cpp)
