# The client event applier: every event's lines, sounds and effect records, the draining of the
# broadcast, and the fighting events' rules (label events).
kestro_test_suite(ovrid_gui_events_tests LABEL events DIR ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_app)
target_include_directories(ovrid_gui_events_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
