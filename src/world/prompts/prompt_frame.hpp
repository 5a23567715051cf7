#pragma once
// What every step of the prompt layer reads and changes in one frame.

#include "world/gui_state.hpp"
#include "input/frame_input.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"

namespace ovrid_gui::world::prompts {

struct PromptFrame {
  world::GuiState& gui;
  const ovrid_client::client::ClientState& snapshot;
  const ovrid_client::data::ItemAttrs& item_attrs;  // the sale question names the item
  input::FrameInput& keys;                          // the windows take Enter and Escape from them

  // The character's zen; none before the character is known.
  [[nodiscard]] std::uint32_t own_zen() const { return snapshot.own_character ? snapshot.own_character->zen : 0; }
};

// The sound of a small window closing by the player's hand.
inline constexpr std::string_view CLOSE_SOUND = "iButtonClick.wav";

}  // namespace ovrid_gui::world::prompts
