# The sound player with its SDL2_mixer output, and the choice of sounds and music.
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
kestro_module(ovrid_gui_sound DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_footsteps ovrid_gui_tables ovrid_client_codec PkgConfig::SDL2_MIXER SDL2::SDL2
                   spdlog::spdlog)
