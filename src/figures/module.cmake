# Everything that stands on the map of the world view, drawn once a frame back to front: ground
# items, figures with their weapons, wings, labels and guild plates, the soul, the quest weapon and
# the merle on its perch; picking them under the pointer (pick/) and moving them (animate/).
kestro_module(ovrid_gui_figures DIRS ${CMAKE_CURRENT_LIST_DIR}
              DEPS ovrid_gui_mobs_blows ovrid_gui_casts_nova ovrid_gui_view ovrid_gui_figures_pick ovrid_gui_panels ovrid_gui_casts
                   ovrid_gui_items ovrid_client)
target_compile_options(ovrid_gui_figures PRIVATE -ffp-contract=off)
include(${CMAKE_CURRENT_LIST_DIR}/pick/module.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/animate/module.cmake)
