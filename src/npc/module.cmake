# The service NPC window that is open and the NPC dialogs beside it: which window the panels
# show, the close request it leaves behind, the talk window, the event entry answer, the box
# window's last answer, the shop's sale question and what the NPCs say.
kestro_module(ovrid_gui_npc DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_effects ovrid_gui_feedback ovrid_gui_guild ovrid_gui_items ovrid_gui_modals ovrid_gui_panels ovrid_gui_pending ovrid_gui_sound ovrid_gui_tables ovrid_gui_vocab ovrid_gui_mix ovrid_client)
