# The application's test kit: what several suites share. Its headers are reached from the tests'
# root ("kit/..."); the X11 helpers of the end-to-end probes are a library of their own.
include(${CMAKE_CURRENT_LIST_DIR}/x11/e2e_test.cmake)
if(NOT TARGET PkgConfig::STB)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
endif()
# A cross build drives its program with the native build's probes: it builds no X11 helpers.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
find_package(X11 REQUIRED)
add_library(ovrid_gui_test_x11 STATIC ${CMAKE_CURRENT_LIST_DIR}/x11/x11_pointer.cpp ${CMAKE_CURRENT_LIST_DIR}/x11/text_fields.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/x11/probe.cpp)
# The probe reads frames in the interface's points and rectangles: the painter's geometry, a
# header of its own, without the painter.
target_include_directories(ovrid_gui_test_x11 PUBLIC ${KESTRO_TEST_ROOT}
                           $<TARGET_PROPERTY:ovrid_gui_paint,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(ovrid_gui_test_x11 PUBLIC X11::X11 PkgConfig::STB)
