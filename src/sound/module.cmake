# The sound player with its SDL2_mixer output, and the choice of sounds and music.
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
kestro_module(ovrid_gui_sound DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_footsteps ovrid_gui_tables ovrid_client_codec PkgConfig::SDL2_MIXER SDL2::SDL2
                   spdlog::spdlog)
# SDL opens ALSA itself; linked here too, so its error messages can be taken off the terminal.
if(NOT WIN32 AND NOT APPLE)
  pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
  target_link_libraries(ovrid_gui_sound PRIVATE PkgConfig::ALSA)
  target_compile_definitions(ovrid_gui_sound PRIVATE OVRID_GUI_HAS_ALSA)
endif()
