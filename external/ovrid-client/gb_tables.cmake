# The library's GBK and GB18030 tables, read out of the build machine's glibc by tools/gbk-tables:
# a system without iconv (Windows) converts with them, so its bytes and refusals are glibc's; the
# tests compare them with iconv.
if(NOT TARGET ovrid_gbk_tables)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/gbk-tables ${PROJECT_BINARY_DIR}/tools/gbk-tables)
endif()
set(gb_tables_source ${CMAKE_CURRENT_BINARY_DIR}/generated/gb_tables_data.cpp)
add_custom_command(
  OUTPUT ${gb_tables_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND ovrid_gbk_tables ${gb_tables_source}
  DEPENDS ovrid_gbk_tables
  COMMENT "Reading the GBK and GB18030 tables out of iconv")
add_library(ovrid_client_gb_tables STATIC ${gb_tables_source})
if(WIN32)
  target_link_libraries(ovrid_client_wire_impl PRIVATE ovrid_client_gb_tables)
endif()
