# What is said in the world: the chat line's history, which lines it sends and how, the channel of
# an incoming line and what a whisper does to the log, the sounds and the partners. The line
# itself (a GUI screen) is in world/chat_line/.
kestro_module(ovrid_gui_chat DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_sound ovrid_gui_text ovrid_client)
