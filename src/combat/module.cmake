# What the fighting events need besides the effect records: where a shot in one of the eight
# directions lands, where a skill's effect goes, and the limits of the hit and pain sounds.
kestro_module(ovrid_gui_combat DIRS ${CMAKE_CURRENT_LIST_DIR} DEPS ovrid_gui_feedback ovrid_gui_vocab ovrid_gui_casts ovrid_gui_sound ovrid_gui_view ovrid_client)
target_compile_options(ovrid_gui_combat PRIVATE -ffp-contract=off)
