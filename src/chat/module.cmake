# What is said in the world: the chat line's history, which lines it sends and how, and the
# channel of an incoming line. The line itself (a GUI screen) is in world/chat_line/.
kestro_module(ovrid_gui_chat DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_text)
