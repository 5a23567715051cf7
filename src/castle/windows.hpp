#pragma once
// The Castle's two modal windows, the entry list that its NPC opens and the result, and the quest
// weapon's picture over its holder.

#include <cstdint>
#include <optional>

#include "vocab/user_action.hpp"
#include "castle/event.hpp"
#include "input/frame_input.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::castle {

inline constexpr const char* ENTRY_WINDOW_ID = "##castle-entry";
inline constexpr const char* RESULT_WINDOW_ID = "##castle-result";
inline constexpr float ENTRY_WIDTH = 340;
inline constexpr float RESULT_WIDTH = 300;

// The entry body, as the Square's but with cloaks.
[[nodiscard]] square::EntryAnswer entry_window(const square::BandTable& bands, std::optional<std::uint8_t> own,
                                               ovrid_client::ClassByte class_byte,
                                               const ovrid_client::world::Inventory& inventory, bool& busy,
                                               bool& open);
[[nodiscard]] square::EntryAnswer show_entry(CastleEvent& event, const ovrid_client::client::OwnCharacter& own,
                                             const ovrid_client::world::Inventory& inventory,
                                             input::FrameInput& keys);

// An entry click as the action that enters: none for no click or a missing cloak.
[[nodiscard]] std::optional<vocab::UserAction> entry_action(const square::EntryAnswer& answer);

// The result body; "确定" sets `close`.
void result_window(const CastleResult& result, bool& close);
void show_result(CastleEvent& event, input::FrameInput& keys);

// The weapon of the kind centred on x, floating above the point and bobbing with the time.
void paint_weapon_glyph(paint::Painter& painter, float x, float y, std::uint8_t kind, float seconds);

}  // namespace ovrid_gui::castle
