# The built-in item knowledge. The readable item table and item pictures in data/ are packed by a
# build tool into the stored item data, the item attribute and value texts and the item art
# table, which the application embeds; it never reads the sources.
set(KESTRO_ITEM_DATA_KEY "4B5354" CACHE STRING
    "Three bytes, as six hexadecimal digits, that the embedded item data is stored with")
if(NOT KESTRO_ITEM_DATA_KEY MATCHES "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
  message(FATAL_ERROR "KESTRO_ITEM_DATA_KEY must be six hexadecimal digits, not '${KESTRO_ITEM_DATA_KEY}'")
endif()

set(ovrid_gui_items_dir ${CMAKE_CURRENT_LIST_DIR})
set(ovrid_gui_items_out ${CMAKE_CURRENT_BINARY_DIR}/items)
foreach(k 0 1 2)
  math(EXPR at "${k} * 2")
  string(SUBSTRING ${KESTRO_ITEM_DATA_KEY} ${at} 2 byte)
  set(ITEM_KEY_${k} 0x${byte})
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/store/item_data_key.hpp.in
               ${ovrid_gui_items_out}/generated/items/item_data_key.hpp @ONLY)

# The stored layout and its codec, shared by the build tool and the application.
kestro_module(ovrid_gui_item_store DIRS ${CMAKE_CURRENT_LIST_DIR}/store DEPS ovrid_client_codec)
target_include_directories(ovrid_gui_item_store PUBLIC ${ovrid_gui_items_out}/generated)
kestro_module(ovrid_gui_item_source DIRS ${CMAKE_CURRENT_LIST_DIR}/source DEPS ovrid_gui_item_store)
add_executable(ovrid_gui_item_pack ${CMAKE_CURRENT_LIST_DIR}/pack/item_pack.cpp)
target_link_libraries(ovrid_gui_item_pack PRIVATE ovrid_gui_item_source)

set(ovrid_gui_item_sources ${CMAKE_CURRENT_LIST_DIR}/data/items.txt ${CMAKE_CURRENT_LIST_DIR}/data/item_art.txt)
set(ovrid_gui_item_outputs ${ovrid_gui_items_out}/item_data.bin ${ovrid_gui_items_out}/item_attrs.txt
    ${ovrid_gui_items_out}/item_values.txt ${ovrid_gui_items_out}/item_art_table.cpp)
add_custom_command(OUTPUT ${ovrid_gui_item_outputs}
  COMMAND ovrid_gui_item_pack ${ovrid_gui_item_sources} ${ovrid_gui_items_out}
  DEPENDS ovrid_gui_item_pack ${ovrid_gui_item_sources}
  COMMENT "Packing the built-in item data")

# ovrid_gui_embed(TARGET NAME FILE): compiles FILE into TARGET as ovrid_gui::embedded::NAME().
function(ovrid_gui_embed target name file)
  set(EMBED_NAME ${name})
  set(EMBED_FILE ${file})
  configure_file(${ovrid_gui_items_dir}/embedded.cpp.in ${ovrid_gui_items_out}/embedded/${name}.cpp @ONLY)
  set_source_files_properties(${ovrid_gui_items_out}/embedded/${name}.cpp PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(${target} PRIVATE ${ovrid_gui_items_out}/embedded/${name}.cpp)
endfunction()

kestro_module(ovrid_gui_items DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_item_store ovrid_gui_text ovrid_client)
target_sources(ovrid_gui_items PRIVATE ${ovrid_gui_item_outputs})
ovrid_gui_embed(ovrid_gui_items item_data ${ovrid_gui_items_out}/item_data.bin)
ovrid_gui_embed(ovrid_gui_items item_attrs_text ${ovrid_gui_items_out}/item_attrs.txt)
ovrid_gui_embed(ovrid_gui_items item_values_text ${ovrid_gui_items_out}/item_values.txt)
ovrid_gui_embed(ovrid_gui_items harmony_text ${CMAKE_CURRENT_LIST_DIR}/data/harmony.txt)
