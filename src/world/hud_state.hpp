#pragma once
// What the chat line, the quick slots, the skill choice, the merle selector and the player menu
// remember during one stay in the world. A group of the per-login interface state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chat/input_history.hpp"
#include "ovrid_client/object_id.hpp"
#include "paint/geometry.hpp"
#include "qwe/quick_slots.hpp"

namespace ovrid_gui::world {

struct ChatLine {
  chat::InputHistory history;
  std::string text;            // the message field
  std::string whisper_target;  // kept between lines until the player changes it
  bool open = false;
  bool focus_requested = false;  // another window asks to open the line, cursor in the message field
  // Texts put into a field while the toolkit edits its own copy, applied in the field's next frame.
  std::optional<std::string> message_edit;
  std::optional<std::string> target_edit;
};

struct SkillChoices {
  std::optional<std::uint8_t> buff_choice{};  // assist, summon, or 6 for teleport
  bool attack_chosen = false;  // the hunt's skill was picked or restored; else it follows the default
  // The remembered choices from the character's table, waiting until the skill lists hold them.
  std::optional<std::uint8_t> pending_skill;
  std::optional<std::uint8_t> pending_buff;
};

// Opened by a click on a player in the world; its options are bytes 0 (trade) to 4 (guild).
struct PlayerMenu {
  std::string name;
  std::vector<std::uint8_t> options;
  paint::Point anchor;
  ovrid_client::ObjectId player = 0;
  friend bool operator==(const PlayerMenu&, const PlayerMenu&) = default;
};

struct HudState {
  ChatLine chat_line{};
  qwe::QweSlots qwe_slots{};
  SkillChoices skills;
  std::optional<PlayerMenu> player_menu{};
  bool pet_targeting = false;  // the next world click picks the merle's target
  float bar_row_width = 0;     // the HUD bar's row as last painted, for the update notice's place
};

}  // namespace ovrid_gui::world
