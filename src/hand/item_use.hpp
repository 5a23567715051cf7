#pragma once
// What a right click on a bag item asks for (a potion drunk, a skill learnt from a book or an orb,
// an event entered with its ticket) and which items a shop buys only after a question.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "hand/containers.hpp"
#include "items/item_skills.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::hand {

namespace use {

// Send the use request for the item.
struct UseIt {
  friend bool operator==(const UseIt&, const UseIt&) = default;
};
// Nothing is sent; the line goes to the log.
struct Refused {
  std::string text;
  friend bool operator==(const Refused&, const Refused&) = default;
};
// Ask whether the event may be entered at this tier (or the ticket's own level).
struct AskEntry {
  bool castle = false;  // else the Square
  std::uint8_t tier = 0;
  friend bool operator==(const AskEntry&, const AskEntry&) = default;
};
// The character is too low for any tier of the event: the notice window says so.
struct TooLow {
  std::string_view event_name;
  std::string text;
  friend bool operator==(const TooLow&, const TooLow&) = default;
};

}  // namespace use

// Monostate: the item is not used by a right click.
using ItemUse = std::variant<std::monostate, use::UseIt, use::Refused, use::AskEntry, use::TooLow>;

[[nodiscard]] ItemUse right_click_use(const ItemRecord& item, const ovrid_client::client::OwnCharacter& own);

// Whether the skill item may be learnt: the refusal line, none when it may. The checks run in the
// order class, promotion, already known, energy.
[[nodiscard]] std::optional<std::string> learning_refusal(const items::SkillItem& skill,
                                                          const ovrid_client::client::OwnCharacter& own);

// Gear of +7 and more, wings, the group-13 items, most group-14 items and the books.
[[nodiscard]] bool sell_needs_confirmation(const ItemRecord& item);

}  // namespace ovrid_gui::hand
