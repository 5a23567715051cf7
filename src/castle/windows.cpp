/*
 * Shows the entry and result windows from the state in CastleEvent and paints the floating weapon.
 * Both show functions run once a frame: they close their modal when the record says so, otherwise
 * draw the body in a callback and write a closing back to the record. An entry click travels as
 * the answer of entry_window through show_entry to entry_action, which turns it into a user
 * action.
 */
#include "castle/windows.hpp"

#include <imgui.h>

#include <cmath>
#include <string>

#include "arts/look/picture.hpp"
#include "hand/bag_lookups.hpp"
#include "arts/entity_pictures.hpp"
#include "modals/centred.hpp"
#include "modals/modal.hpp"
#include "modals/widgets.hpp"
#include "ovrid_client/data/event_tiers.hpp"
#include "square/windows.hpp"

namespace ovrid_gui::castle {
namespace {

constexpr float weapon_cell = 2;

// Kinds 1 and 3 have pictures of their own; 2 and other values share the middle one.
const arts::Picture8& weapon_picture(std::uint8_t kind) {
  const auto& pictures = arts::QUEST_WEAPON_PICTURES;
  if (kind == 1) return pictures[0];
  if (kind == 3) return pictures[2];
  return pictures[1];
}

}  // namespace

square::EntryAnswer entry_window(const square::BandTable& bands, std::optional<std::uint8_t> own,
                                 ovrid_client::ClassByte class_byte, const ovrid_client::world::Inventory& inventory,
                                 bool& busy, bool& open) {
  modals::label("大天使的使者");
  modals::space(6);
  modals::wrapped_label(
      "苍岩城堡进行中‘死亡’或‘使用移动命令’或‘使用回城卷轴’回到苍岩城堡外面时，请不要结束游戏。"
      "苍岩城堡结束后根据任务完成情况给予一定奖励。",
      modals::LIGHT_GREY, 12);
  modals::space(10);
  const auto table = bands.for_class(class_byte);
  // Stays empty when the character has no castle of its own, as well as when no fitting cloak is
  // found.
  std::optional<std::uint8_t> cloak;
  if (own) {
    const CloakLevels levels = castle_cloak_levels(*own);
    cloak = hand::ticket_slot(inventory, CASTLE_CLOAK, levels.first, levels.second);
  }
  // The list takes `busy` and `open` by reference, so a click in it can change the event's record
  // directly. In Dear ImGui, an ID is formed from the part of a label starting at ###, so the
  // visible text can change without changing the widget.
  const square::EntryAnswer answer =
      square::entry_list({table, own, castle_row_text, cloak, " 透明披风", "###castle "}, busy, open);
  modals::space(8);
  if (modals::button("关闭")) open = false;
  return answer;
}

square::EntryAnswer show_entry(CastleEvent& event, const ovrid_client::client::OwnCharacter& own,
                               const ovrid_client::world::Inventory& inventory, input::FrameInput& keys) {
  // The record's flag decides: clearing it elsewhere closes the modal at the next call.
  if (!event.entry_open) {
    modals::close_modal(ENTRY_WINDOW_ID);
    return {};
  }
  // Lives outside the callback that fills it, and keeps its default value if the body does not
  // run.
  square::EntryAnswer answer;
  const auto tier = ovrid_client::data::verad_erizad_tier(own.class_byte, own.level);
  const modals::ModalResponse response = modals::show_modal(ENTRY_WINDOW_ID, ENTRY_WIDTH, keys, [&] {
    answer = castle::entry_window(CASTLE_BANDS, tier, own.class_byte, inventory, event.busy, event.entry_open);
    // The close button clears the flag inside the body; returning its negation tells the modal in
    // the same frame.
    return !event.entry_open;
  });
  if (response.close_test) event.entry_open = false;
  return answer;
}

std::optional<vocab::UserAction> entry_action(const square::EntryAnswer& answer) {
  const auto* enter = std::get_if<square::Enter>(&answer);
  // get_if gives null for the other kinds of answer, which lead to no action.
  if (!enter) return std::nullopt;
  return vocab::UserAction::EnterCastle{enter->number, enter->slot};
}

void result_window(const CastleResult& result, bool& close) {
  modals::centred("heading", [&] {
    modals::label(result.success ? "祝贺勇士们,苍岩城堡任务" : "非常遗憾,苍岩城堡任务", modals::LIGHT_GREY, 16);
  });
  modals::centred("verdict", [&] {
    if (result.success) {
      modals::strong_label("成功", modals::GOLD, 22);
    } else {
      modals::strong_label("失败", modals::RED, 22);
    }
  });
  modals::space(8);
  modals::centred("rewards", [&] {
    modals::label("奖励经验值 : " + std::to_string(result.experience));
    modals::label("奖励金 : " + std::to_string(result.zen));
    modals::label("苍岩城堡积分 : " + std::to_string(result.score));
  });
  modals::space(10);
  modals::centred("ok", [&] {
    if (modals::button("确定")) close = true;
  });
}

void show_result(CastleEvent& event, input::FrameInput& keys) {
  if (!event.result) {
    modals::close_modal(RESULT_WINDOW_ID);
    return;
  }
  // The body reads the result by reference, so the button just sets this flag and the result is
  // dropped after show_modal has returned.
  bool close = false;
  const modals::ModalResponse response = modals::show_modal(RESULT_WINDOW_ID, RESULT_WIDTH, keys, [&] {
    castle::result_window(*event.result, close);
    return close;
  });
  if (close || response.close_test) event.result.reset();
}

void paint_weapon_glyph(paint::Painter& painter, float x, float y, std::uint8_t kind, float seconds) {
  const auto& picture = weapon_picture(kind);
  // The sine swings the top edge between y - 20 and y - 16, one cycle taking about 2.1 seconds.
  const float top = y + 2.0f * std::sin(3.0f * seconds) - 18.0f;
  arts::paint_picture_whole(painter, {x - 8.0f, top}, picture, arts::QUEST_WEAPON_PALETTE, weapon_cell, false);
}

}  // namespace ovrid_gui::castle
