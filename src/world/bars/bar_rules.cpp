/*
 * Decides what a click or hover on the bars and the player menu leads to, without drawing
 * anything. The functions change the GUI state in place, write refusals to the log, or hand back
 * an action for the caller to pass on; an empty result means there is none. The cast rules and the
 * pointing-hand rules share one lookup of the chosen buff against the character's class, so they
 * agree on whether an assist skill is chosen.
 */
#include "world/bars/bar_rules.hpp"

#include <algorithm>

#include "input/row_rects.hpp"
#include "ovrid_client/data/skills.hpp"

namespace ovrid_gui::world::bars {
namespace {

constexpr std::uint8_t POTION_GROUP = 14;
constexpr std::uint8_t APPLE_INDEX = 9;
constexpr std::uint8_t LAST_POTION_INDEX = 6;
constexpr std::uint8_t SELF_CAST_SKILL = 48;
constexpr float MENU_OFFSET_X = 8;
constexpr const char* PICK_SOUND = "pGetItem.wav";

// Empties only the GUI's hand; no action comes of it.
void put_down(world::GuiState& gui) {
  gui.hands.hand.reset();
  sound::enqueue_sound(gui.audio, PICK_SOUND);
}

std::optional<ovrid_client::data::AssistSkill> assist_of(const world::GuiState& gui, std::uint8_t class_byte) {
  const auto buff = gui.hud.skills.buff_choice;
  if (!buff) return std::nullopt;
  // A null record means the choice is no assist skill of this class, which callers then treat like
  // having no choice at all.
  const auto* record = ovrid_client::data::AssistSkill::for_class(*buff, class_byte);
  return record != nullptr ? std::optional(*record) : std::nullopt;
}

// x into [lo, hi], or lo when the range is empty.
float pull_inside(float x, float lo, float hi) { return std::max(lo, std::min(x, hi)); }

}  // namespace

std::vector<Rect> player_menu_rects(const Rect& area, const world::PlayerMenu& menu) {
  // The title takes one row more than the options, so five options need six row heights. An anchor
  // lower than the area's bottom less those six heights is moved up to that line.
  const std::size_t n = menu.options.size();
  const float x = pull_inside(menu.anchor.x + MENU_OFFSET_X, area.left, area.right - input::MENU_ROW_WIDTH);
  const float y = pull_inside(menu.anchor.y, area.top, area.bottom - input::MENU_ROW_HEIGHT * static_cast<float>(n + 1));
  return input::menu_rows(x, y, 0, n);
}

std::uint8_t player_menu_hit(const world::PlayerMenu& menu, std::span<const Rect> rows, Point point) {
  // Row 0 is the title, so row k stands for option k - 1: a hit on row 3 returns options[2]. Both
  // bounds are checked, and on an edge shared by two rows the upper one wins.
  for (std::size_t k = 1; k < rows.size() && k <= menu.options.size(); ++k) {
    if (rows[k].contains(point)) return menu.options[k - 1];
  }
  return NO_OPTION;
}

std::vector<std::uint8_t> disabled_options(const ovrid_client::client::ClientState& snapshot) {
  if (snapshot.trade) return {TRADE};
  return {};
}

void quick_slot_primary(world::GuiState& gui, std::size_t k) {
  if (!gui.hands.hand) return;
  const auto& item = gui.hands.hand->item;
  // In group 14, indexes 0 to 6 and 9 fit, while 7 and 8 are refused and stay in the hand.
  const bool fits = item.group == POTION_GROUP && (item.index <= LAST_POTION_INDEX || item.index == APPLE_INDEX);
  if (!fits) {
    gui.log.push("只有药水和苹果可以放进快捷栏", feedback::LOG_RED);
    return;
  }
  // The slot keeps the item's group, index and level, not the item itself. The caller must pass a
  // k within the slots, as it is not checked here.
  gui.hud.qwe_slots[k] = {true, {item.group, item.index, item.level}};
  put_down(gui);
}

void quick_slot_secondary(world::GuiState& gui, std::size_t k) {
  if (gui.hands.hand) {
    put_down(gui);
  } else {
    // Only the flag is cleared; the old item values stay behind it, so readers must test the flag
    // first.
    gui.hud.qwe_slots[k].assigned = false;
  }
}

bool party_row_castable(const world::GuiState& gui, std::uint8_t class_byte, const BarPartyRow& row) {
  const auto assist = assist_of(gui, class_byte);
  return assist && (row.in_range || assist->skill == SELF_CAST_SKILL);
}

std::optional<vocab::UserAction> party_cast(world::GuiState& gui, std::uint8_t class_byte, ovrid_client::ObjectId own_id,
                                          const BarPartyRow& row) {
  const auto assist = assist_of(gui, class_byte);
  if (!assist) {
    gui.log.push("请先在技能栏选择辅助技能", feedback::LOG_RED);
    return std::nullopt;
  }
  // This skill goes to the player's own id whichever row was clicked, so it comes before the range
  // test.
  if (assist->skill == SELF_CAST_SKILL) return vocab::action::CastBuff{own_id, SELF_CAST_SKILL};
  if (row.in_range && row.id) return vocab::action::CastBuff{*row.id, assist->skill};
  gui.log.push_string(row.name + " 不在施法范围内", feedback::LOG_RED);
  return std::nullopt;
}

bool assist_chosen(const world::GuiState& gui, std::uint8_t class_byte) { return assist_of(gui, class_byte).has_value(); }

std::optional<vocab::UserAction> summon_cast(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                                           const SummonBarEntry& summon) {
  // The snapshot must have an own character; it is dereferenced without a test.
  const auto& own = *snapshot.own_character;
  const auto assist = assist_of(gui, own.class_byte);
  if (!assist) {
    gui.log.push("请先在技能栏选择辅助技能", feedback::LOG_RED);
    return std::nullopt;
  }
  if (assist->skill == SELF_CAST_SKILL) return vocab::action::CastBuff{own.id, SELF_CAST_SKILL};
  // A summon counts as in view when its known value is not zero and its id is among the snapshot's
  // monsters.
  const bool in_view = summon.known != 0 && std::ranges::any_of(snapshot.monsters, [&](const auto& monster) {
                         return monster.id == summon.id;
                       });
  if (in_view) return vocab::action::CastBuff{summon.id, assist->skill};
  gui.log.push("召唤兽不在视野内", feedback::LOG_RED);
  return std::nullopt;
}

std::optional<std::string> summon_life_tooltip(const SummonBarEntry& summon) {
  // A maximum of zero stands for unknown life, which would otherwise read as "HP 0/0".
  if (summon.max_life == 0) return std::nullopt;
  return "HP " + std::to_string(summon.life) + "/" + std::to_string(summon.max_life);
}

std::optional<std::string> buff_tooltip(const buffs::BuffList& list, std::uint64_t index) {
  // The bound is tested before the entry is read, and an entry without a kind gives no text
  // either.
  if (index >= list.size() || list[index].kind == nullptr) return std::nullopt;
  const buffs::BuffKind& kind = *list[index].kind;
  return std::string{kind.name} + "：" + std::string{kind.effect};
}

std::optional<std::string> summon_buff_tooltip(const buffs::SummonBuffLists& lists, ovrid_client::ObjectId summon,
                                               std::uint64_t index) {
  const buffs::BuffList* list = buffs::list_of(lists, summon);
  return list != nullptr ? buff_tooltip(*list, index) : std::nullopt;
}

std::optional<vocab::UserAction> act_on_option(world::GuiState& gui, const world::PlayerMenu& menu, std::uint8_t option) {
  switch (option) {
    case TRADE: {
      const auto windows = npc::open_npc_windows(gui.npc_window);
      // A close still in flight refuses the trade just as an open window does.
      if (windows.shop || windows.warehouse || windows.mix_box || windows.trainer || gui.requests.close_in_flight) {
        gui.log.push("请先关闭商店、仓库或合成窗口", feedback::LOG_RED);
        return std::nullopt;
      }
      gui.log.push_string("已向 " + menu.name + " 发出交易请求", feedback::LOG_GOLD);
      return vocab::action::TradeRequest{menu.player};
    }
    case PARTY: return vocab::action::Say{"/party " + menu.name};
    case WHISPER:
      // Whispering produces no action: it sets the chat line's target and asks for focus, leaving
      // the player to type.
      gui.hud.chat_line.whisper_target = menu.name;
      gui.hud.chat_line.focus_requested = true;
      return std::nullopt;
    case FRIEND:
      gui.social.pending_friend_add = menu.name;
      return vocab::action::AddFriend{menu.name};
    case GUILD:
      gui.log.push_string("已向 " + menu.name + " 发出入盟申请", feedback::LOG_GOLD);
      return vocab::action::GuildJoinRequest{menu.player};
    // NO_OPTION ends here, so a click on the title or on a greyed row does nothing further.
    default: return std::nullopt;
  }
}

}  // namespace ovrid_gui::world::bars
