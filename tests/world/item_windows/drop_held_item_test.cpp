// Dropping the held item: back to its place, a move to the server, or a refusal line.

#include <gtest/gtest.h>

#include "world/item_windows/window_fixture.hpp"
#include "world/item_windows/drop_held_item.hpp"

namespace ovrid_gui::test {
namespace {

using hand::DropTarget;
using hand::Fit;
using world::item_windows::drop_held_item;

// jewel is left unset, so targets from this helper describe plain drops, not a jewel used on an
// item.
DropTarget target(Fit fit, ContainerKind kind, std::uint8_t slot) {
  DropTarget t;
  t.fit = fit;
  t.kind = kind;
  t.slot = slot;
  return t;
}

// One case: what is held, where it lands and what comes back. In harmony_kind, {} and 0 differ: 0
// is a value and opens the NPC box with kind 0, while {} opens none.
struct Row {
  const char* name;
  hand::HeldItem held;
  DropTarget target;
  std::optional<std::uint8_t> harmony_kind;  // the open NPC box's, none for the goblin's
  bool box_busy = false;
  std::optional<vocab::UserAction> action;
  Effect expected;
};

// Writes the slot into the item as well as into the hold, so the two agree whatever slot the
// caller's spec carries. The spec is a copy, so the shared bow and jewel specs stay as they are.
hand::HeldItem from(ContainerKind kind, std::uint8_t slot, ItemSpec spec) {
  spec.slot = slot;
  return {kind, slot, make_item(spec), {1, 1}};
}

// Fit::No alone does not tell why a drop failed; the item and the target decide whether a red line
// explains it or nothing happens.
TEST(DropHeldItem, PutBackMovesAndRefusals) {
  const ItemSpec bow{.group = 4, .index = 1};
  const ItemSpec jewel{.group = 14, .index = 13};
  const ItemSpec gemstone{.group = 14, .index = 41};
  // The rows fix an order of checks. Going back to the own place comes first and works even while
  // the box is busy. A busy box comes next and silences the refusal that the same jewel gets when
  // the box is idle. Then come the item rules: with Fit::No into the trade, +10 gets the binding
  // line and +9 gets none, since only the level differs. A fitting drop that passes sends the move
  // and makes no sound.
  const std::vector<Row> rows{
      {"no target keeps the item", from(ContainerKind::Inventory, 20, bow), target(Fit::NoTarget, ContainerKind::Inventory, 0),
       {}, false, std::nullopt, nothing()},
      {"back onto its own place", from(ContainerKind::Inventory, 20, bow), target(Fit::Yes, ContainerKind::Inventory, 20), {},
       false, std::nullopt, sounds({"pGetItem.wav"})},
      {"back into its own box place while the box is busy", from(ContainerKind::MixBox, 3, jewel),
       target(Fit::Yes, ContainerKind::MixBox, 3), {}, true, std::nullopt, sounds({"pGetItem.wav"})},
      {"a bow on the right hand", from(ContainerKind::Inventory, 20, bow), target(Fit::No, ContainerKind::Inventory, 0), {},
       false, std::nullopt, line(red("弓只能装备在左手"))},
      {"arrows on the left hand", from(ContainerKind::Inventory, 20, {.group = 4, .index = 15}),
       target(Fit::No, ContainerKind::Inventory, 1), {}, false, std::nullopt, line(red("弓箭只能装备在右手"))},
      {"a bow on a taken left hand", from(ContainerKind::Inventory, 20, bow), target(Fit::No, ContainerKind::Inventory, 1), {},
       false, std::nullopt, nothing()},
      {"a bag cell that is taken", from(ContainerKind::Warehouse, 2, bow), target(Fit::No, ContainerKind::Inventory, 30), {},
       false, std::nullopt, nothing()},
      {"+10 into the trade", from(ContainerKind::Inventory, 20, {.group = 0, .level = 10}),
       target(Fit::No, ContainerKind::OwnTrade, 0), {}, false, std::nullopt,
       line(red("+10或以上的物品与角色绑定，不能交易"))},
      {"+9 onto a taken trade place", from(ContainerKind::Inventory, 20, {.group = 0, .level = 9}),
       target(Fit::No, ContainerKind::OwnTrade, 0), {}, false, std::nullopt, nothing()},
      {"+9 into the trade", from(ContainerKind::Inventory, 20, {.group = 0, .level = 9}),
       target(Fit::Yes, ContainerKind::OwnTrade, 6), {}, false,
       vocab::UserAction::MoveItem{ContainerKind::Inventory, 20, ContainerKind::OwnTrade, 6}, nothing()},
      {"a jewel into the refinery", from(ContainerKind::Inventory, 20, jewel), target(Fit::No, ContainerKind::MixBox, 0), 0,
       false, std::nullopt, line(red("提炼所只放再生原石"))},
      {"a gemstone onto a taken refinery place", from(ContainerKind::Inventory, 20, gemstone),
       target(Fit::No, ContainerKind::MixBox, 0), 0, false, std::nullopt, nothing()},
      {"a potion into the trainer's box", from(ContainerKind::Inventory, 20, {.group = 14, .index = 1}),
       target(Fit::No, ContainerKind::TrainerBox, 0), {}, false, std::nullopt, line(red("灵魂复活只放兽之灵魂和宝石"))},
      {"a refused item into a busy box says nothing", from(ContainerKind::Inventory, 20, jewel),
       target(Fit::No, ContainerKind::MixBox, 0), 0, true, std::nullopt, nothing()},
      {"a fitting item into a busy box moves nothing", from(ContainerKind::Inventory, 20, gemstone),
       target(Fit::Yes, ContainerKind::MixBox, 0), 0, true, std::nullopt, nothing()},
      {"a gemstone into the refinery", from(ContainerKind::Inventory, 20, gemstone), target(Fit::Yes, ContainerKind::MixBox, 5),
       0, false, vocab::UserAction::MoveItem{ContainerKind::Inventory, 20, ContainerKind::MixBox, 5}, nothing()},
      {"out of the box into the bag", from(ContainerKind::MixBox, 5, gemstone), target(Fit::Yes, ContainerKind::Inventory, 40),
       0, false, vocab::UserAction::MoveItem{ContainerKind::MixBox, 5, ContainerKind::Inventory, 40}, nothing()},
  };
  for (const Row& row : rows) {
    // Session and GUI state are new for each row, because a drop changes the hand, the log and the
    // pending move.
    auto side = ovrid_client::test::make_session_side();
    world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
    if (row.harmony_kind) open_harmony(gui, *row.harmony_kind);
    gui.requests.mix_in_flight = row.box_busy;
    gui.hands.hand = row.held;
    const ClientState snapshot = with_character(64);
    EXPECT_EQ(drop_held_item(snapshot, gui, row.target), row.action) << row.name;
    EXPECT_EQ(effect_of(gui), row.expected) << row.name;
    // In this table a sound appears only where the item returns to its place, so one sound stands
    // for a hand emptied without an action. The jewel refused by the refinery has neither, so it
    // must still be held.
    const bool put_down = row.expected.sounds.size() == 1;
    EXPECT_EQ(gui.hands.hand.has_value(), !row.action && !put_down) << row.name << ": the item stays on the pointer";
    if (row.action) {
      // ASSERT stops here when no move is pending, since the next lines dereference it. The
      // pending move must keep the whole held item, as the hand no longer has it.
      ASSERT_TRUE(gui.requests.move_in_flight) << row.name;
      EXPECT_EQ(gui.requests.move_in_flight->held, row.held) << row.name;
      EXPECT_EQ(gui.requests.move_in_flight->target, row.target.kind) << row.name;
      EXPECT_EQ(gui.requests.move_in_flight->target_slot, row.target.slot) << row.name;
    } else {
      EXPECT_FALSE(gui.requests.move_in_flight) << row.name;
    }
  }
}

// The requirements are first out of reach, then met, with the same item, slot and Fit::No. Only
// the first drop may speak.
TEST_F(WithWindows, AnEquipmentDropThatFailsOnRequirementsSaysWhy) {
  ClientState snapshot = with_character(32);
  snapshot.own_character->level = 1;
  snapshot.own_character->strength = 1;
  gui.hands.hand = from(ContainerKind::Inventory, 20, {.group = 0, .index = 19});
  // A refused drop leaves the sword in the hand, which the second drop relies on, as the hand is
  // not filled again.
  EXPECT_EQ(drop_held_item(snapshot, gui, target(Fit::No, ContainerKind::Inventory, 0)), std::nullopt);
  const Effect effect = take_effect();
  ASSERT_EQ(effect.lines.size(), 1u);
  EXPECT_EQ(effect.lines[0].colour, feedback::LOG_RED);
  EXPECT_TRUE(effect.lines[0].text.starts_with("无法装备：")) << effect.lines[0].text;

  snapshot.own_character->class_byte = 62;  // the sword wants the knights' third tier
  snapshot.own_character->level = 400;
  snapshot.own_character->strength = 2000;
  EXPECT_EQ(drop_held_item(snapshot, gui, target(Fit::No, ContainerKind::Inventory, 0)), std::nullopt);
  EXPECT_EQ(take_effect(), nothing()) << "a taken slot, every requirement met";
}

}  // namespace
}  // namespace ovrid_gui::test
