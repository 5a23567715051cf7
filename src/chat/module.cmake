# What is said in the world: the chat line's history, which lines it sends and how, and the
# channel of an incoming line. The line itself (a GUI screen) is in the line/ folder.
kestro_module(ovrid_gui_chat DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_text)
target_include_directories(ovrid_gui_chat PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
file(GLOB chat_module_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/module.cmake)
foreach(chat_module_file IN LISTS chat_module_files)
  include(${chat_module_file})
endforeach()
