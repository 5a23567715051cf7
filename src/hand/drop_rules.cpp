/*
 * Decides whether an item may go into a box, a trade or a hand slot, and supplies the text that
 * explains a refusal where there is one. Each rule works from its arguments alone and moves
 * nothing.
 */
#include "hand/drop_rules.hpp"

#include <algorithm>
#include <array>

#include "hand/equipment.hpp"
#include "ovrid_client/data/harmony.hpp"

namespace ovrid_gui::hand {

namespace {

constexpr std::uint8_t JEWEL_GROUP = 14;
constexpr std::array<std::uint8_t, 5> MIX_JEWELS{13, 14, 16, 22, 53};
constexpr std::array<ItemCode, 2> MIX_ITEMS{{{13, 31}, {12, 15}}};

// Indexed by the harmony kind, so the order of the texts matters.
constexpr std::array<std::string_view, 3> HARMONY_REFUSALS{
    "提炼所只放再生原石",
    "进化所只放未强化的 +4 以上武器和防具",
    "还原所只放有强化属性的物品",
};
constexpr std::string_view TRAINER_REFUSAL = "灵魂复活只放兽之灵魂和宝石";

constexpr std::uint8_t MISSILE_GROUP = 4;
constexpr std::uint8_t BOLTS = 7;
constexpr std::uint8_t ARROWS = 15;

}  // namespace

bool is_mix_material(std::uint8_t group, std::uint8_t index) {
  // These match as a pair of group and index, while the jewel list holds bare indexes of group 14:
  // index 13 passes there but not in group 12.
  if (std::ranges::find(MIX_ITEMS, ItemCode{group, index}) != MIX_ITEMS.end()) return true;
  return group == JEWEL_GROUP && std::ranges::find(MIX_JEWELS, index) != MIX_JEWELS.end();
}

BoxRule box_rule(ContainerKind box, std::uint8_t harmony_kind, const ItemRecord& item) {
  if (box == ContainerKind::TrainerBox) {
    return is_mix_material(item.group, item.index) ? BoxRule{} : BoxRule{false, TRAINER_REFUSAL};
  }
  // A default BoxRule accepts, so containers other than the two boxes take everything as far as
  // this rule goes.
  if (box != ContainerKind::MixBox || !ovrid_client::data::harmony_npc_refuses(harmony_kind, item)) return {};
  // A kind the server made up refuses as the restore box does, without a line.
  return {false, harmony_kind < HARMONY_REFUSALS.size() ? HARMONY_REFUSALS[harmony_kind] : std::string_view{}};
}

bool trade_accepts(const HeldItem& held, std::uint8_t position) {
  // An item lifted from the own trade may only return to the cell it came from, whatever its
  // level.
  if (held.source == ContainerKind::OwnTrade) return position == held.slot;
  return held.item.level < TRADE_BOUND_LEVEL;
}

// No text means that this rule has no objection: the item is outside group 4, the target is not a
// hand, or the hand is the right one for it.
std::optional<std::string_view> hand_rule_text(const ItemRecord& item, std::uint8_t target_slot) {
  if (item.group != MISSILE_GROUP || (target_slot != RIGHT_HAND_SLOT && target_slot != LEFT_HAND_SLOT)) {
    return std::nullopt;
  }
  const bool left_handed = is_left_hand_missile_weapon(item.group, item.index);
  // Ammunition shares the group with the weapons, so its index picks the wording.
  if (left_handed && target_slot == RIGHT_HAND_SLOT) return item.index == BOLTS ? "弩箭只能装备在左手" : "弓只能装备在左手";
  if (!left_handed && target_slot == LEFT_HAND_SLOT) return item.index == ARROWS ? "弓箭只能装备在右手" : "弩只能装备在右手";
  return std::nullopt;
}

}  // namespace ovrid_gui::hand
