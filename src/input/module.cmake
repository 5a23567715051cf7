# The frame's key presses as the screens read them (each reader may take a press away from the
# readers after it in the same frame), the keyboard-focus questions and the row builders of the bars.
kestro_module(ovrid_gui_input DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui ovrid_gui_paint)
