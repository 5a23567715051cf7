/*
 * Lists the functions that turn a raw message body into a ServerMessage. They share one signature
 * so that the selection table can hold them as plain function pointers, and its row decides which
 * one runs. Offsets count from the start of the body as the table receives it, the same base its
 * conditions use. A new decoder needs a declaration here, a definition and a table row whose
 * minimum length covers each byte it reads without a check of its own.
 */
#pragma once
// One small decoder per layout. Each is called by the selection table only after the body has
// reached the layout's minimum length.

#include "body_reader.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::proto::msg::detail {

// Login flow and notices.
ServerMessage decode_greeting(Body body);
ServerMessage decode_login_result(Body body);
ServerMessage decode_character_list(Body body);
ServerMessage decode_character_created(Body body);
ServerMessage decode_character_deleted(Body body);
ServerMessage decode_world_entered(Body body);
// Selection alone carries the meaning here. The unused parameter keeps the signature that the
// table's function pointers need.
ServerMessage decode_character_list_return(Body body);
ServerMessage decode_server_notice(Body body);
ServerMessage decode_banner_notice(Body body);
ServerMessage decode_keep_alive_echo(Body body);
ServerMessage decode_key_settings(Body body);

// Objects in view and terrain.
ServerMessage decode_players_in_view(Body body);
ServerMessage decode_monsters_in_view(Body body);
ServerMessage decode_summons_in_view(Body body);
ServerMessage decode_ground_items_in_view(Body body);
ServerMessage decode_ground_items_gone(Body body);
ServerMessage decode_objects_gone(Body body);
ServerMessage decode_object_moved(Body body);
ServerMessage decode_object_died(Body body);
ServerMessage decode_object_action(Body body);
ServerMessage decode_equipment_changed(Body body);
ServerMessage decode_player_state(Body body);
ServerMessage decode_monster_owner(Body body);
ServerMessage decode_life_bar(Body body);
ServerMessage decode_terrain_change(Body body);

// Items and NPC windows.
ServerMessage decode_inventory_list(Body body);
// Receives the item lists whose byte 1 is neither 0x03 nor 0x05; those two go to the box decoders
// below.
ServerMessage decode_npc_item_list(Body body);
ServerMessage decode_mix_box_item_list(Body body);
ServerMessage decode_trainer_box_item_list(Body body);
ServerMessage decode_picked_nothing(Body body);
ServerMessage decode_picked_money(Body body);
// Byte 2 tells the three pick-up results apart: 0xFF is nothing, 0xFE is money, and any other
// value comes here.
ServerMessage decode_picked_item(Body body);
ServerMessage decode_item_removed(Body body);
ServerMessage decode_durability_changed(Body body);
ServerMessage decode_item_changed(Body body);
ServerMessage decode_item_move_result(Body body);
ServerMessage decode_buy_refused(Body body);
// Shares its head with decode_buy_refused, which takes the bodies with 0xFF at byte 1.
ServerMessage decode_bought(Body body);
ServerMessage decode_sell_result(Body body);
ServerMessage decode_repair_result(Body body);
ServerMessage decode_warehouse_zen_result(Body body);
ServerMessage decode_mix_result(Body body);
ServerMessage decode_npc_answer(Body body);
// Takes the values 0x11 to 0x13 at byte 2; decode_npc_answer takes the rest.
ServerMessage decode_npc_event_answer(Body body);
ServerMessage decode_npc_talk_text(Body body);

// Chat, party and trade.
ServerMessage decode_chat(Body body);
ServerMessage decode_whisper(Body body);
ServerMessage decode_party_list(Body body);
ServerMessage decode_party_left(Body body);
ServerMessage decode_party_health(Body body);
ServerMessage decode_party_invite(Body body);
ServerMessage decode_trade_asked(Body body);
ServerMessage decode_trade_opened(Body body);
// Also receives bodies too short to hold a name, so it must check the length before reading one.
ServerMessage decode_trade_refused(Body body);
ServerMessage decode_trade_item_added(Body body);
ServerMessage decode_trade_item_removed(Body body);
ServerMessage decode_trade_zen_accepted(Body body);
ServerMessage decode_trade_zen_offered(Body body);
ServerMessage decode_trade_ok_state(Body body);
ServerMessage decode_trade_result(Body body);

// Guilds.
ServerMessage decode_player_guilds(Body body);
ServerMessage decode_guild_info(Body body);
ServerMessage decode_guild_members(Body body);
ServerMessage decode_guild_left(Body body);
ServerMessage decode_guild_master_question(Body body);
ServerMessage decode_guild_create_refused(Body body);
ServerMessage decode_guild_create_ended(Body body);
ServerMessage decode_guild_join_asked(Body body);
ServerMessage decode_guild_join_result(Body body);

// Friends and letters.
ServerMessage decode_friend_list(Body body);
ServerMessage decode_friend_add_result(Body body);
ServerMessage decode_friend_asked(Body body);
ServerMessage decode_friend_deleted(Body body);
ServerMessage decode_friend_status(Body body);
ServerMessage decode_letter_send_result(Body body);
ServerMessage decode_letter_received(Body body);
ServerMessage decode_letter_content(Body body);
ServerMessage decode_letter_deleted(Body body);

// Timed events.
ServerMessage decode_castle_entry_result(Body body);
ServerMessage decode_castle_state(Body body);
ServerMessage decode_square_entry_result(Body body);
ServerMessage decode_event_entry_info(Body body);
ServerMessage decode_square_state(Body body);
// Takes 0x03 to 0xFF at byte 1, while decode_square_state takes 0x00 to 0x02, so the two cover
// every value between them.
ServerMessage decode_event_timer(Body body);
// Chosen for 0xFF at byte 2 when the body has at least 27 bytes. A shorter one goes to
// decode_event_ranking.
ServerMessage decode_event_score(Body body);
ServerMessage decode_event_ranking(Body body);

// Update service.
ServerMessage decode_update_answer(Body body);
ServerMessage decode_update_offer(Body body);
ServerMessage decode_update_chunk(Body body);

// Own character, combat and skills.
ServerMessage decode_relocated(Body body);
ServerMessage decode_respawned(Body body);
ServerMessage decode_hp_changed(Body body);
// Differs from decode_hp_changed by 0xFE instead of 0xFF at byte 1. Other values there match no
// row and end as Unknown; the two MP decoders are split the same way.
ServerMessage decode_max_hp_changed(Body body);
ServerMessage decode_mp_changed(Body body);
ServerMessage decode_max_mp_changed(Body body);
ServerMessage decode_damage(Body body);
ServerMessage decode_exp_gained(Body body);
ServerMessage decode_level_up(Body body);
// Runs just for 0x10 to 0x14 at byte 2; other values give Unknown.
ServerMessage decode_point_added(Body body);
ServerMessage decode_pet_info(Body body);
ServerMessage decode_pet_mode(Body body);
ServerMessage decode_pet_attack(Body body);
ServerMessage decode_skill_list(Body body);
ServerMessage decode_skill_added(Body body);
// Marked by 0xFF at byte 2, as an added skill is by 0xFE. Both need 6 bytes; a shorter body with
// either mark is read as a skill list.
ServerMessage decode_skill_removed(Body body);
ServerMessage decode_area_skill_used(Body body);
ServerMessage decode_skill_used(Body body);
ServerMessage decode_skill_state(Body body);
ServerMessage decode_skill_cancelled(Body body);
ServerMessage decode_percentage(Body body);
ServerMessage decode_effect_timer(Body body);

}  // namespace ovrid_client::proto::msg::detail
