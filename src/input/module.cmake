# The frame's own key presses, the keyboard-focus questions and the row builders of the bars.
find_package(SDL2 REQUIRED)
kestro_module(ovrid_gui_input DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui ovrid_gui_paint SDL2::SDL2)
target_include_directories(ovrid_gui_input PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
