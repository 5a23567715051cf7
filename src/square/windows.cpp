/*
 * Draws the Square's entry and result windows with ImGui and turns a click into an action. The two
 * show functions close their modal while the record does not ask for it, and otherwise draw the
 * body inside show_modal. For an entry, the character's tier and the bag's ticket go down to the
 * list of rows, and the answer comes back up to be made into an action. The bodies report through
 * flags passed by reference, and the entry flags are fields of the record itself.
 */
#include "square/windows.hpp"

#include <imgui.h>

#include <string>

#include "hand/bag_lookups.hpp"
#include "modals/centred.hpp"
#include "modals/modal.hpp"
#include "modals/widgets.hpp"
#include "ovrid_client/data/event_tiers.hpp"

namespace ovrid_gui::square {
namespace {

// Adds one row of five cells. The rank comes as text so that the own row can show "-" for it.
void ranking_row(const std::string& rank, const RankRow& row) {
  ImGui::TableNextRow();
  for (const std::string& cell : {rank, row.name, std::to_string(row.points), std::to_string(row.experience),
                                  std::to_string(row.zen)}) {
    ImGui::TableNextColumn();
    modals::label(cell);
  }
}

}  // namespace

EntryAnswer entry_list(const EntryRows& rows, bool& busy, bool& open) {
  EntryAnswer answer;
  // Only the vertical spacing changes, to 6; the horizontal one keeps the style's value. The push
  // needs the pop after the loop, or the spacing would leak into what is drawn next.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 6});
  for (std::size_t i = 0; i < rows.bands.size(); ++i) {
    const auto number = static_cast<std::uint8_t>(i + 1);
    // An empty `own` equals no number, so a character without a square has no clickable row.
    const bool is_own = rows.own == number;
    const std::string id = std::string(rows.id) + std::to_string(number);
    if (modals::row_button(id.c_str(), rows.text(number, rows.bands[i]), 15, is_own, is_own && !busy,
                           ENTRY_ROW_HEIGHT)) {
      // Without the item the window stays open and `busy` stays clear, so the row can be clicked
      // again.
      if (rows.own_item) {
        busy = true;
        open = false;
        answer = Enter{number, *rows.own_item};
      } else {
        answer = MissingTicket{};
      }
    }
    // For own square 3 without a ticket this reads "需要 +3 试炼广场通行证"; the space after the number
    // belongs to the item's name.
    if (is_own && !rows.own_item) modals::hover_text("需要 +" + std::to_string(number) + std::string(rows.item_name));
  }
  ImGui::PopStyleVar();
  return answer;
}

EntryAnswer entry_window(const BandTable& bands, std::optional<std::uint8_t> own, ovrid_client::ClassByte class_byte,
                         const ovrid_client::world::Inventory& inventory, bool& busy, bool& open) {
  modals::label("试炼广场");
  modals::space(6);
  modals::wrapped_label("试炼广场是冒险家聚集的地方，勇者们在那里证明自己的实力。这位勇士也要去吗？", modals::LIGHT_GREY,
                        12);
  modals::space(10);
  const auto table = bands.for_class(class_byte);
  // Without an own square there is no ticket level to look for, so the bag is not searched.
  const auto ticket = own ? hand::ticket_slot(inventory, SQUARE_TICKET, *own, ANY_SQUARE) : std::nullopt;
  const EntryAnswer answer = entry_list({table, own, square_row_text, ticket, " 试炼广场通行证", "###square "}, busy, open);
  modals::space(8);
  if (modals::button("关闭")) open = false;
  return answer;
}

EntryAnswer show_entry(SquareEvent& event, const ovrid_client::client::OwnCharacter& own,
                       const ovrid_client::world::Inventory& inventory, input::FrameInput& keys) {
  if (!event.entry_open) {
    modals::close_modal(ENTRY_WINDOW_ID);
    return {};
  }
  EntryAnswer answer;
  // Worked out from class and level on every call, so a level gained while the window is open can
  // move the own row.
  const auto tier = ovrid_client::data::reror_ovorez_tier(own.class_byte, own.level);
  // The body's return value tells whether it cleared the open flag, so the answer leaves through
  // the captured variable instead.
  const modals::ModalResponse response = modals::show_modal(ENTRY_WINDOW_ID, ENTRY_WIDTH, keys, [&] {
    answer = entry_window(SQUARE_BANDS, tier, own.class_byte, inventory, event.busy, event.entry_open);
    return !event.entry_open;
  });
  if (response.close_test) event.entry_open = false;
  return answer;
}

std::optional<vocab::UserAction> entry_action(const EntryAnswer& answer) {
  const auto* enter = std::get_if<Enter>(&answer);
  if (!enter) return std::nullopt;
  return vocab::UserAction::EnterSquare{enter->number, enter->slot};
}

void event_ranking_window(const EventRanking& ranking) {
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {7, 2});
  // EndTable may only follow a BeginTable that returned true, while the style pop is due in either
  // case.
  if (ImGui::BeginTable("ranking", 5, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit)) {
    ImGui::TableNextRow();
    for (const char* heading : {"名次", "角色", "积累的分数", "经验值", "奖金"}) {
      ImGui::TableNextColumn();
      modals::strong_label(heading);
    }
    // The rows are already in rank order, so the index plus 1 is the rank.
    for (std::size_t i = 0; i < ranking.rows.size(); ++i) ranking_row(std::to_string(i + 1), ranking.rows[i]);
    if (ranking.own_row) {
      // The heading takes a table row of its own; ranking_row then starts the next one, which puts
      // the own figures below it.
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      modals::strong_label("个人信息", modals::GOLD);
      const std::string rank = ranking.own_rank ? std::to_string(*ranking.own_rank) : "-";
      ranking_row(rank, *ranking.own_row);
    }
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
}

void result_window(const EventRanking& ranking, bool& close) {
  modals::centred("heading", [&] {
    // The heading names the first row's character, and front() on an empty list is undefined, so
    // an empty result gets the plain title.
    if (ranking.rows.empty()) {
      modals::label("试炼广场", modals::LIGHT_GREY, 16);
      return;
    }
    modals::label("恭喜！在试炼广场里", modals::LIGHT_GREY, 15);
    modals::label(ranking.rows.front().name + " 的勇气得到了印证。", modals::GOLD, 15);
  });
  modals::space(8);
  event_ranking_window(ranking);
  modals::space(10);
  modals::centred("ok", [&] {
    if (modals::button("确定")) close = true;
  });
}

void show_result(SquareEvent& event, input::FrameInput& keys) {
  if (!event.ranking) {
    modals::close_modal(RESULT_WINDOW_ID);
    return;
  }
  bool close = false;
  const modals::ModalResponse response = modals::show_modal(RESULT_WINDOW_ID, RESULT_WIDTH, keys, [&] {
    result_window(*event.ranking, close);
    return close;
  });
  // The ranking is dropped only after show_modal has returned, because the body draws from a
  // reference into it.
  if (close || response.close_test) event.ranking.reset();
}

}  // namespace ovrid_gui::square
