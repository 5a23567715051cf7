# The one painter every screen draws through: colours, shapes, text, pictures, clip and opacity,
# over the GUI toolkit's draw lists or into a recording that tests read.
kestro_module(ovrid_gui_paint DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui ovrid_gui_fonts ovrid_client_model)
