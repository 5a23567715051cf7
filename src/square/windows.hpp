#pragma once
// The Square's two modal windows: the entry list that its NPC opens, and the result.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vocab/user_action.hpp"
#include "input/frame_input.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "square/entry.hpp"
#include "square/event.hpp"

namespace ovrid_gui::square {

inline constexpr const char* ENTRY_WINDOW_ID = "##square-entry";
inline constexpr const char* RESULT_WINDOW_ID = "##square-result";
inline constexpr float ENTRY_WIDTH = 340;
inline constexpr float RESULT_WIDTH = 380;
inline constexpr float ENTRY_ROW_HEIGHT = 28;

// The entry body: `own` is the character's square; a click on its row with a ticket sets `busy`
// and clears `open`. "关闭" clears `open`.
[[nodiscard]] EntryAnswer entry_window(const BandTable& bands, std::optional<std::uint8_t> own,
                                       ovrid_client::ClassByte class_byte,
                                       const ovrid_client::world::Inventory& inventory, bool& busy, bool& open);

// The rows of an event's entry list, one per band; only the own row may be clicked, and only
// while no entry request waits.
struct EntryRows {
  std::span<const Band> bands;
  std::optional<std::uint8_t> own;
  std::function<std::string(std::uint8_t, const Band&)> text;  // the row of a number and its band
  std::optional<std::uint8_t> own_item;  // the bag slot of the own row's ticket or cloak
  std::string_view item_name;            // named in the own row's hover text without one
  std::string_view id;                   // the rows' ids are this and their number
};
// A click on the own row with its item sets `busy`, clears `open` and enters.
[[nodiscard]] EntryAnswer entry_list(const EntryRows& rows, bool& busy, bool& open);

// Shows the entry window while its flag is set; the close test clears the flag.
[[nodiscard]] EntryAnswer show_entry(SquareEvent& event, const ovrid_client::client::OwnCharacter& own,
                                     const ovrid_client::world::Inventory& inventory, input::FrameInput& keys);

// An entry click as the action that enters: none for no click or a missing ticket.
[[nodiscard]] std::optional<vocab::UserAction> entry_action(const EntryAnswer& answer);

// The result body; "确定" sets `close`.
void result_window(const EventRanking& ranking, bool& close);
// The ranking grid: header, the rows, and the own row under "个人信息".
void event_ranking_window(const EventRanking& ranking);

// Shows the result while a ranking is present; "确定" or the close test drops it.
void show_result(SquareEvent& event, input::FrameInput& keys);

}  // namespace ovrid_gui::square
