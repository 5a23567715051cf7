# The interface's fonts, and the scan of the application's sources that tells the atlas which
# characters the program writes: every string literal of src/ and the data texts it shows names
# from, read again whenever a source changes or a new one appears.
kestro_module(ovrid_gui_literal_scan DIRS ${CMAKE_CURRENT_LIST_DIR}/scan)
add_executable(ovrid_gui_glyph_scan ${CMAKE_CURRENT_LIST_DIR}/scan/tool/glyph_scan.cpp)
target_link_libraries(ovrid_gui_glyph_scan PRIVATE ovrid_gui_literal_scan)

file(GLOB_RECURSE scanned_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../*.cpp ${CMAKE_CURRENT_LIST_DIR}/../*.hpp
     ${CMAKE_CURRENT_LIST_DIR}/../*/data/*.txt)
set(program_glyphs_source ${CMAKE_CURRENT_BINARY_DIR}/fonts/program_glyphs.cpp)
add_custom_command(OUTPUT ${program_glyphs_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
  COMMAND ovrid_gui_glyph_scan ${program_glyphs_source} ${scanned_sources}
  DEPENDS ovrid_gui_glyph_scan ${scanned_sources}
  COMMENT "Gathering the characters of the program's texts")

kestro_module(ovrid_gui_fonts DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_imgui ovrid_gui_assets)
target_sources(ovrid_gui_fonts PRIVATE ${program_glyphs_source})
