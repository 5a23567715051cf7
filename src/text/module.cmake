# Small text conversions shared by several features: hex, UTF-8 checks, number tokens, folder lists,
# line breaks.
kestro_module(ovrid_gui_text DIRS ${CMAKE_CURRENT_LIST_DIR})
