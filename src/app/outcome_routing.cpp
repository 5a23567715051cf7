// Each outcome the tasks posted, in posting order: nine kinds the frame update handles itself,
// because they touch the select screen, the session or the hunt; every other one goes to its
// reply handler of the interface state, and is dropped while there is none.

#include "app/app.hpp"
#include "app/replies/character_outcomes.hpp"
#include "app/dispatch.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/reply_lines.hpp"
#include "app/stand_ins.hpp"
#include "hunt/run.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::app {

using world::GuiState;

namespace {

namespace client = ovrid_client::client;
using reply::Line;
using reply::log_red;

Line pick_up_error_line(const client::PickUpError& error) {
  switch (error.kind()) {
    case client::PickUpError::Dead: return "已经死了，不能捡东西";
    case client::PickUpError::Walking: return "正在走动，没有捡到";
    case client::PickUpError::NothingThere: return "东西已经不在地上了";
    case client::PickUpError::TooFar: return "离得太远，没有捡到";
    case client::PickUpError::Refused: return "捡不起来：背包已满，或不是你的东西";
    case client::PickUpError::NoAnswer: return "捡东西没有回应";
    case client::PickUpError::NotInWorld:
    case client::PickUpError::PickUpPending:
    case client::PickUpError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

Line attack_error_line(const client::AttackError& error) {
  switch (error.kind()) {
    case client::AttackError::Dead: return "已经死了，不能施放技能";
    case client::AttackError::TargetOutOfReach: return "那里不在施法范围内";
    case client::AttackError::NotEnoughMp: return "魔法值不够";
    case client::AttackError::NotInWorld:
    case client::AttackError::ClientStopped:
    case client::AttackError::Superseded: return std::nullopt;
    case client::AttackError::Walking:
    case client::AttackError::TargetNotInView:
    case client::AttackError::TargetIsNpc:
    case client::AttackError::NoSuchSkill:
    case client::AttackError::NoReplyToSwing: return "技能没有施放";
  }
  return std::nullopt;
}

// The outcomes that only the interface state's reply handlers care about, one overload each.
using O = vocab::ActionOutcome;

void to_gui(GuiState& gui, O::Say& done) {
  if (!done.result) gui.on_chat_reply(done.result.error());
}
void to_gui(GuiState& gui, O::Whisper& done) {
  if (done.result) {
    gui.on_whisper_sent(done.target, done.line);
  } else {
    gui.on_chat_reply(done.result.error());
  }
}
void to_gui(GuiState& gui, O::NpcWindow& done) { gui.on_npc_window_reply(done.npc, done.kind, std::move(done.result)); }
void to_gui(GuiState& gui, O::TalkToNpc& done) { gui.on_talk_reply(done.npc, done.result); }
void to_gui(GuiState& gui, O::EnterCastle& done) { gui.on_castle_entry_reply(done.result); }
void to_gui(GuiState& gui, O::EnterSquare& done) { gui.on_square_entry_reply(done.result); }
void to_gui(GuiState& gui, O::Buy& done) { gui.on_buy_reply(done.result); }
void to_gui(GuiState& gui, O::Sell& done) { gui.on_sell_reply(done.result); }
void to_gui(GuiState& gui, O::UseItem& done) { gui.on_use_item_reply(done.item, done.result); }
void to_gui(GuiState& gui, O::UseItemOn& done) { gui.on_jewel_reply(done.result); }
std::string item_name(const ovrid_client::proto::msg::ItemRecord& item) {
  return stand_in::item_display_name(item, *tables::built_in_client_tables().item_attrs);
}
void to_gui(GuiState& gui, O::ChaosMix& done) {
  const vocab::NpcWindow* open = gui.npc_window ? &gui.npc_window->window : nullptr;
  gui.on_mix_reply(done.result, item_name, vocab::mix_name(open));
}
void to_gui(GuiState& gui, O::RevivePet& done) { gui.on_mix_reply(done.result, item_name, vocab::revive_mix_name); }
void to_gui(GuiState& gui, O::RestorePets& done) { gui.on_restore_pets_reply(done.result); }
void to_gui(GuiState& gui, O::WarehouseZen& done) { gui.on_warehouse_reply(done.result); }
void to_gui(GuiState& gui, O::EventEntry& done) { gui.on_event_entry_reply(done.castle, done.result); }
void to_gui(GuiState& gui, O::CloseNpcWindow& done) { gui.on_close_npc_reply(done.left_in_box); }
void to_gui(GuiState& gui, O::MoveItem& done) { gui.on_item_move_reply(done.result); }
void to_gui(GuiState& gui, O::AddPoint& done) { gui.on_add_point_reply(done.result); }
void to_gui(GuiState& gui, O::Skill& done) { gui.on_skill_reply(done.result); }
void to_gui(GuiState& gui, O::Friend& done) {
  if (!done.result) gui.on_mail_reply(done.result.error());
}
void to_gui(GuiState& gui, O::ReadLetter& done) { gui.on_read_letter_reply(done.letter, done.result); }
void to_gui(GuiState& gui, O::SendLetter& done) { gui.on_send_letter_reply(done.result); }
void to_gui(GuiState& gui, O::DeleteLetter& done) { gui.on_delete_letter_reply(done.result); }
void to_gui(GuiState& gui, O::Party& done) {
  if (!done.result) gui.on_party_reply(done.result.error());
}
void to_gui(GuiState& gui, O::PetCommand& done) {
  if (!done.result) gui.on_pet_reply(done.result.error());
}
void to_gui(GuiState& gui, O::Trade& done) { gui.on_trade_reply(done.result); }
void to_gui(GuiState& gui, O::GuildMasterAnswer& done) { gui.on_guild_master_reply(done.answer, done.result); }
void to_gui(GuiState& gui, O::CreateGuild& done) { gui.on_guild_create_reply(done.result); }
void to_gui(GuiState& gui, O::GuildJoin& done) {
  if (!done.result) gui.on_guild_join_reply(done.result.error());
}

}  // namespace

void route(App& app, vocab::ActionOutcome outcome) {
  if (!app.session) return;
  session::Session& session = *app.session;
  GuiState* gui = session.gui ? &*session.gui : nullptr;
  const auto resume_hunt = [&] { session.resume_hunt(app.auto_hunt); };
  std::visit(vocab::Overloaded{
                 [&](O::EnterWorld& done) { route_outcome(done, app.select_screen, session.entering_name); },
                 [&](O::CreateCharacter& done) { route_outcome(done, app.select_screen); },
                 [&](O::DeleteCharacter& done) { route_outcome(done, app.select_screen); },
                 [&](O::LeaveToCharacterList& done) {
                   route_outcome(done, session.frozen_snapshot);
                   if (done.result || !gui) return;
                   gui->stay.leaving = false;
                   log_red(*gui, leave_failure_line(done));
                 },
                 [&](O::MoveGate& done) {
                   if (gui) {
                     gui->on_walk_reply(done.walk);
                     const auto* refused = std::get_if<vocab::GateMove::Refused>(&done.gate_move.v);
                     if (refused && refused->error == client::MoveGateError::Dead) {
                       gui->push_log("已经死了，不能移动", feedback::LOG_RED);
                     }
                   }
                   // Arrived where no gate is: an auto-hunter hunts again from there.
                   const bool arrived = std::holds_alternative<vocab::WalkToResult::Arrived>(done.walk.v);
                   const bool no_gate = std::holds_alternative<vocab::GateMove::NotSent>(done.gate_move.v);
                   if (arrived && no_gate && app.auto_hunt) session.start_hunt(hunt::RESUMED_HUNT, true);
                 },
                 [&](O::PickUp& done) {
                   if (std::holds_alternative<vocab::PickUpResult::NotReached>(done.result.v)) return;
                   const auto* refused = std::get_if<vocab::PickUpResult::Refused>(&done.result.v);
                   if (gui && refused) log_red(*gui, pick_up_error_line(refused->error));
                   resume_hunt();
                 },
                 [&](O::Attack& done) {
                   if (!done.result && done.result.error() == client::AttackError::Superseded) return;
                   if (gui && !done.result) log_red(*gui, attack_error_line(done.result.error()));
                   resume_hunt();
                 },
                 [&](O::Teleport& done) {
                   if (gui) gui->on_teleport_reply(done.result);
                   if (done.result) resume_hunt();
                 },
                 [&](O::HuntEnded& done) {
                   // The report of a hunt that was replaced since is stale.
                   if (!session.hunt_task || session.hunt_task->start_number != done.start_number) return;
                   session.hunt_task.reset();
                   // Nothing near to hunt: the auto-hunt has stopped, and its switch says so.
                   if (done.reason == static_cast<std::uint8_t>(hunt::HuntEnd::NothingFound) && app.auto_hunt) {
                     app.auto_hunt = false;
                     app.save_char_settings();
                   }
                   if (gui) gui->on_hunt_ended(done.reason, done.detail, done.attack_name);
                 },
                 [&]<class T>(T& done) {
                   if (gui) to_gui(*gui, done);
                 },
             },
             outcome.v);
}

}  // namespace ovrid_gui::app
