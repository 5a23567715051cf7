// Each outcome the tasks posted, in posting order, to its handler in the interface state
// (`reply::handle` finds it), dropped while there is none. The kinds that also touch the select
// screen, the session or the hunt do that part here.

#include "app/app.hpp"
#include "app/character_outcomes.hpp"
#include "app/dispatch.hpp"
#include "app/replies/replies.hpp"
#include "hunt/run.hpp"
#include "vocab/overloaded.hpp"

namespace ovrid_gui::app {

using world::GuiState;

namespace {

using O = vocab::ActionOutcome;

}  // namespace

void route(App& app, vocab::ActionOutcome outcome) {
  if (!app.session) return;
  session::Session& session = *app.session;
  GuiState* gui = session.gui ? &*session.gui : nullptr;
  const auto reply = [&](const auto& done) {
    if (gui) reply::handle(*gui, done);
  };
  const auto resume_hunt = [&] { session.resume_hunt(app.auto_hunt); };
  std::visit(vocab::Overloaded{
                 [&](O::EnterWorld& done) { route_outcome(done, app.select_screen, session.entering_name); },
                 [&](O::CreateCharacter& done) { route_outcome(done, app.select_screen); },
                 [&](O::DeleteCharacter& done) { route_outcome(done, app.select_screen); },
                 [&](O::LeaveToCharacterList& done) {
                   route_outcome(done, session.frozen_snapshot);
                   reply(done);
                 },
                 [&](O::MoveGate& done) {
                   reply(done);
                   // Arrived where no gate is: an auto-hunter hunts again from there.
                   const bool arrived = done.walk.is<vocab::WalkToResult::Arrived>();
                   const bool no_gate = done.gate_move.is<vocab::GateMove::NotSent>();
                   if (arrived && no_gate && app.auto_hunt) session.start_hunt(hunt::RESUMED_HUNT, true);
                 },
                 [&](O::PickUp& done) {
                   if (done.result.is<vocab::PickUpResult::NotReached>()) return;
                   reply(done);
                   resume_hunt();
                 },
                 [&](O::Attack& done) {
                   if (!done.result && done.result.error() == ovrid_client::client::AttackError::Superseded) return;
                   reply(done);
                   resume_hunt();
                 },
                 [&](O::Teleport& done) {
                   reply(done);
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
                   reply(done);
                 },
                 [&](const auto& done) { reply(done); },
             },
             outcome.value);
}

}  // namespace ovrid_gui::app
