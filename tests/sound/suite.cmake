# The sound player on a fake output, the choice of sounds and music, and one run through SDL's disk
# audio driver with a WAV and an MP3 made at test time (label sound).
find_program(OVRID_LAME lame)
if(NOT OVRID_LAME)
  set(OVRID_LAME "")
endif()
kestro_test_suite(ovrid_gui_sound_tests LABEL sound DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_sound ovrid_wav_writer)
target_compile_definitions(ovrid_gui_sound_tests PRIVATE OVRID_LAME="${OVRID_LAME}")

# The fake output, for the application's tests of its music step too.
add_library(ovrid_gui_sound_test_support INTERFACE)
target_link_libraries(ovrid_gui_sound_test_support INTERFACE ovrid_gui_sound)
