#pragma once
// The per-frame verdict on the mixing boxes: what the goblin's box makes and whether its button
// may be pressed, the trainer's revive, the gem NPC's box, the merle's figures and whether the
// trade may be confirmed.

#include <cstdint>
#include <optional>
#include <span>

#include "items/item_values.hpp"
#include "mix/boxes.hpp"
#include "mix/recipes.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::mix {

enum class ButtonState : std::uint8_t {
  Ready = 0,
  Working = 1,  // the request waits for its answer
  NotPossible = 2,
  Done = 3,  // the outcome of the last mix is still shown
};

// What the frame knows besides the snapshot, from the world view and the interface state.
struct MixInputs {
  std::span<const ItemRecord> goblin_box;   // the mixing box list of the open NPC window
  std::span<const ItemRecord> trainer_box;
  std::span<const ItemRecord> gem_box;      // the box of a gem NPC window
  std::uint8_t gem_kind = 0;                // 0, 1 or 2
  std::uint32_t zen = 0;
  bool holding = false;          // an item is on the pointer, or another move is under way
  bool request_waiting = false;  // a mix, refine or revive request waits for its answer
  bool outcome_shown = false;    // the outcome of the last mix is still shown
  // The open trade, when there is one.
  bool trade_open = false;
  bool own_trade_confirmed = false;
  bool trade_settled = false;  // the trade follow-up's verdict: the offers stood still long enough
};

struct MixState {
  MixMatch goblin;
  std::optional<std::uint32_t> goblin_cost;
  ButtonState goblin_button = ButtonState::NotPossible;
  std::uint8_t revive = NO_REVIVE;
  std::optional<std::uint32_t> revive_cost;
  ButtonState revive_button = ButtonState::NotPossible;
  GemBox gem;
  ButtonState gem_button = ButtonState::NotPossible;
  std::optional<MerleRestore> merle;
  bool trade_confirm = false;
};

[[nodiscard]] MixState evaluate(const ovrid_client::client::ClientState& snapshot, const MixInputs& inputs,
                                const items::ItemValueTable& values);

// The button rule shared by the three boxes.
[[nodiscard]] ButtonState button_state(const MixInputs& inputs, bool possible, std::optional<std::uint32_t> cost);

}  // namespace ovrid_gui::mix
