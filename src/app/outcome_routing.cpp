// Each outcome the tasks posted, in posting order: nine kinds the frame update handles itself,
// because they touch the select screen, the session or the hunt; every other one goes to its
// handler (`reply::handle` finds it) in the interface state, and is dropped while there is none.

#include "app/app.hpp"
#include "app/replies/character_outcomes.hpp"
#include "app/dispatch.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/replies.hpp"
#include "app/replies/reply_lines.hpp"
#include "hunt/run.hpp"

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

using O = vocab::ActionOutcome;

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
                     reply::walk_reply(*gui, done.walk);
                     const auto* refused = std::get_if<vocab::GateMove::Refused>(&done.gate_move.v);
                     if (refused && refused->error == client::MoveGateError::Dead) {
                       gui->log.push("已经死了，不能移动", feedback::LOG_RED);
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
                   if (gui) reply::on(*gui, done);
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
                   if (gui) reply::on(*gui, done);
                 },
                 // Every other kind has its handler among the replies' overloads.
                 [&](const auto& done) {
                   if (gui) reply::handle(*gui, done);
                 },
             },
             outcome.v);
}

}  // namespace ovrid_gui::app
