# The character panel: name, class, level, experience and the stats with their plus boxes, and the
# experience each level needs.
kestro_module(ovrid_gui_character DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_pending ovrid_gui_vocab ovrid_gui_panels ovrid_gui_select_classes)
