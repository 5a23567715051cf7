#pragma once
// The NPC dialogs beside the service windows: the talk window, the event entry answer, the box
// window's last answer and the shop's question before a sale. The Castle and Square entry
// windows, with their NPCs and entry requests, are the event records'.

#include <cstdint>
#include <optional>
#include <string>

#include "mix/box_outcome.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::npc {

// The answer the Castle or Square entry window shows.
struct EventEntryAnswer {
  std::string event_name;
  std::optional<std::string> text;
  friend bool operator==(const EventEntryAnswer&, const EventEntryAnswer&) = default;
};

// The shop's question before it buys an item of worth.
struct SellPrompt {
  std::uint8_t slot = 0;
  ovrid_client::proto::msg::ItemRecord item;
  friend bool operator==(const SellPrompt&, const SellPrompt&) = default;
};

struct NpcDialogs {
  std::optional<ovrid_client::ObjectId> npc_talk;  // the NPC whose talk window is open
  std::optional<EventEntryAnswer> event_entry_answer;  // the message box's title and text
  std::optional<mix::BoxOutcome> box_outcome;  // the open box window's last answer
  std::optional<SellPrompt> sell_prompt;
};

}  // namespace ovrid_gui::npc
