/*
 * Turns one snapshot and the frame's inputs into a MixState: each box is matched and priced first,
 * then its possibility and price go through the one shared button rule.
 */
#include "mix/evaluate.hpp"

namespace ovrid_gui::mix {

namespace {

bool trade_confirm_allowed(const MixInputs& inputs) {
  return inputs.trade_open && (inputs.own_trade_confirmed || inputs.trade_settled);
}

}  // namespace

// The order of the tests is their priority: a waiting request hides a shown outcome, and both hide
// whether the box can be made. A cost equal to the zen still passes, and an absent cost blocks
// nothing.
ButtonState button_state(const MixInputs& inputs, bool possible, std::optional<std::uint32_t> cost) {
  if (inputs.request_waiting) return ButtonState::Working;
  if (inputs.outcome_shown) return ButtonState::Done;
  if (inputs.holding || !possible || (cost && *cost > inputs.zen)) return ButtonState::NotPossible;
  return ButtonState::Ready;
}

MixState evaluate(const ovrid_client::client::ClientState& snapshot, const MixInputs& inputs,
                  const items::ItemValueTable& values) {
  MixState state;
  state.goblin = match_recipe(inputs.goblin_box, values);
  state.goblin_cost = mix_cost(state.goblin);
  state.goblin_button = button_state(inputs, state.goblin.status != MixStatus::NoMatch, state.goblin_cost);

  state.revive = revive_combination(inputs.trainer_box);
  state.revive_cost = revive_cost(state.revive);
  state.revive_button = button_state(inputs, state.revive != NO_REVIVE, state.revive_cost);

  state.gem = gem_box(inputs.gem_kind, inputs.gem_box, harmony_tables_init());
  // Only kind 2 has a price to hold against the zen; the other kinds pass none.
  const auto gem_zen = inputs.gem_kind == 2 ? std::optional<std::uint32_t>(state.gem.zen_needed) : std::nullopt;
  state.gem_button = button_state(inputs, state.gem.acceptable, gem_zen);

  state.merle = merle_restore_cost(snapshot);
  state.trade_confirm = trade_confirm_allowed(inputs);
  return state;
}

}  // namespace ovrid_gui::mix
