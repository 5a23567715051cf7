# The settings file "kestro.toml" and the per-character state file "states.toml".
find_package(tomlplusplus REQUIRED)
find_package(spdlog REQUIRED)
kestro_module(ovrid_gui_config DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_paths ovrid_gui_text tomlplusplus::tomlplusplus spdlog::spdlog)
