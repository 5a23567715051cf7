# Character-grid pictures, the built-in looks and entity pictures with their attacks, look files
# and the arts loader (label paint). The loader's reports are compared with the files in golden/.
kestro_test_suite(ovrid_gui_arts_tests LABEL paint DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/parse
                  DEPS ovrid_gui_arts)
target_compile_definitions(ovrid_gui_arts_tests PRIVATE KESTRO_ARTS_GOLDEN="${CMAKE_CURRENT_LIST_DIR}/golden"
                                                     KESTRO_ARTS_GUIDE="${CMAKE_SOURCE_DIR}/docs/arts.md")

# The program itself, started on a data folder of looks under Xvfb, writes the expected report
# (the report names the folder the way the native program spells paths).
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME gui_arts_report
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e/arts_report.sh $<TARGET_FILE:ovrid-gui> ${CMAKE_CURRENT_LIST_DIR}/e2e)
  set_tests_properties(gui_arts_report PROPERTIES LABELS gui-smoke TIMEOUT 120)
endif()
