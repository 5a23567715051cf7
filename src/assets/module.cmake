# Files built into the executable: the two fonts and our window icon, with the icon's decoder.
set(OVRID_CJK_FONT /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf CACHE FILEPATH
    "CJK font built into the executable (fonts-droid-fallback)")
set(OVRID_LATIN_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "Latin and punctuation font built into the executable (fonts-dejavu-core); the CJK font has neither")
if(NOT TARGET PkgConfig::STB)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()

set(assets_out ${CMAKE_CURRENT_BINARY_DIR}/assets)
add_executable(ovrid_gui_make_icon ${CMAKE_CURRENT_LIST_DIR}/icon_maker/make_icon.cpp)
target_link_libraries(ovrid_gui_make_icon PRIVATE PkgConfig::STB)
add_custom_command(OUTPUT ${assets_out}/window_icon.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${assets_out}
  COMMAND ovrid_gui_make_icon ${assets_out}/window_icon.png
  DEPENDS ovrid_gui_make_icon
  COMMENT "Drawing the window icon")

# One generated source per embedded file; .incbin copies the bytes in at assembly time.
function(ovrid_embed name what file)
  set(EMBED_NAME ${name})
  set(EMBED_WHAT ${what})
  set(EMBED_FILE ${file})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/embedded.cpp.in ${assets_out}/${name}.cpp @ONLY)
  set_source_files_properties(${assets_out}/${name}.cpp PROPERTIES OBJECT_DEPENDS ${file})
endfunction()
ovrid_embed(cjk_font "the CJK font" ${OVRID_CJK_FONT})
ovrid_embed(latin_font "the Latin font" ${OVRID_LATIN_FONT})
ovrid_embed(window_icon_png "the window icon" ${assets_out}/window_icon.png)

kestro_module(ovrid_gui_assets DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS PkgConfig::STB)
target_sources(ovrid_gui_assets PRIVATE ${assets_out}/cjk_font.cpp ${assets_out}/latin_font.cpp ${assets_out}/window_icon_png.cpp
               ${assets_out}/window_icon.png)
