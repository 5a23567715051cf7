# The native shell: SDL2 window, OpenGL 3 context, Dear ImGui, and the paced event loop.
find_package(OpenGL REQUIRED)
kestro_module(ovrid_gui_shell DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui ovrid_gui_assets ovrid_gui_paint OpenGL::GL)
