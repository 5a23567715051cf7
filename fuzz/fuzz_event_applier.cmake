# The event applier lives in the application core.
target_link_libraries(fuzz_event_applier PRIVATE ovrid_gui_app)
