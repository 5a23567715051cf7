/*
 * Sends an outcome to the one handler of its kind. For the three character list kinds the exact
 * lambdas win over the generic one, so they never reach handle.
 */
#include "app/replies/handle_outcome.hpp"

#include "app/replies/replies.hpp"
#include "vocab/overloaded.hpp"

namespace ovrid_gui::app::reply {

void handle_outcome(world::GuiState& gui, const vocab::ActionOutcome& outcome) {
  using O = vocab::ActionOutcome;
  std::visit(vocab::Overloaded{
                 // The character list's answers change the select screen alone.
                 [](const O::EnterWorld&) {},
                 [](const O::CreateCharacter&) {},
                 [](const O::DeleteCharacter&) {},
                 [&](const auto& done) { handle(gui, done); },
             },
             outcome.value);
}

}  // namespace ovrid_gui::app::reply
