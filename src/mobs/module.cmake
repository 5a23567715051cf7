# The monsters' blows: each sub-folder with a module.cmake defines its own targets.
file(GLOB mobs_module_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/module.cmake)
foreach(mobs_module_file IN LISTS mobs_module_files)
  include(${mobs_module_file})
endforeach()
