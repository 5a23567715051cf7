// Consecutive snapshots share every list that did not change, and a write never reaches a list
// that another copy still shares.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "items_messages.hpp"
#include "messenger_messages.hpp"
#include "ovrid_client/shared_list.hpp"
#include "session_rig.hpp"
#include "view_messages.hpp"

namespace ovrid_client {
namespace {

// Comparing shared() compares the identity of the storage, while comparing the lists themselves
// compares their elements.
TEST(SharedList, ACopySharesUntilOneSideWrites) {
  SharedList<std::vector<int>> first{1, 2, 3};
  const SharedList<std::vector<int>> kept = first;
  EXPECT_EQ(first.shared(), kept.shared());

  // Two copies hold the storage here, so the write first moves this side to storage of its own.
  // The stamps part along with it.
  first.push_back(4);
  EXPECT_NE(first.shared(), kept.shared());
  EXPECT_EQ(kept, (std::vector<int>{1, 2, 3})) << "the other copy keeps what it had";
  EXPECT_NE(first.stamp(), kept.stamp());

  // Alone, a list writes in place.
  const auto alone = first.shared().get();
  // The earlier push_back already separated this list from the other copy, so nothing else holds
  // its storage. The address was saved as a raw pointer, which adds no owner and so cannot itself
  // force a copy on this write.
  first[0] = 10;
  // edit_at turns a read position into a writable one, so index 1 becomes 20 and the storage stays
  // the same.
  first.edit_at(first.begin() + 1)[0] = 20;
  EXPECT_EQ(first.shared().get(), alone);
  EXPECT_EQ(first, (std::vector<int>{10, 20, 3, 4}));
}

TEST(SharedList, MapWritesThroughAFoundPlaceLandInTheWritersCopy) {
  SharedList<std::map<int, std::string>> names{{1, "one"}, {2, "two"}};
  const auto kept = names;
  EXPECT_EQ(names.erase(9), 0U);
  EXPECT_EQ(names.shared(), kept.shared()) << "erasing a missing key writes nothing";

  // The place is found while the storage is still shared. edit_at must therefore give back the
  // matching place in the writer's own copy; writing through the found one would also change the
  // kept map.
  names.edit_at(names.find(2))->second = "deux";
  EXPECT_EQ(kept.at(2), "two");
  EXPECT_EQ(names.at(2), "deux");
  // Erasing by position must likewise leave the kept copy alone: one name remains here and two
  // remain there.
  names.erase(names.find(1));
  EXPECT_EQ(names.size(), 1U);
  EXPECT_EQ(kept.size(), 2U);
}

using namespace test;
using namespace test::script;

// The large parts of a snapshot, by name.
std::map<std::string_view, const void*> parts(const client::ClientState& s) {
  // Each list is stood for by the address of its storage, as an untyped pointer because the
  // element types differ. Friends and letters are optional, and a missing one maps to null, so
  // missing on both sides counts as unchanged.
  return {{"players", s.players.shared().get()},
          {"monsters", s.monsters.shared().get()},
          {"ground_items", s.ground_items.shared().get()},
          {"inventory", s.inventory.shared().get()},
          {"pet_info", s.pet_info.shared().get()},
          {"party", s.party.shared().get()},
          {"guild_info", s.guild_info.shared().get()},
          {"friends", s.friends ? s.friends->shared().get() : nullptr},
          {"letters", s.letters ? s.letters->shared().get() : nullptr},
          {"life_bars", s.life_bars.shared().get()}};
}

TEST(SnapshotSharing, EachMessageReplacesOnlyTheListItChanged) {
  SessionRig rig;
  rig.enter_state(7);
  const auto handle = [&](const ServerFrame& frame) {
    (void)rig.run(rig.session().handle_frame(proto::Frame{frame.kind, frame.body}));
  };
  const std::array monsters{view::MonsterSpec{view::MONSTER, view::SPIDER, 132, 130},
                            view::MonsterSpec{view::MONSTER + 1, view::SPIDER, 133, 130}};
  const std::array players{view::PlayerSpec{view::PLAYER, "Other", 128, 130}};
  const std::array ground{GroundSpec{.id = 0x300, .x = 130, .y = 130, .money = 50}};
  const std::array items{SlotItem{12, ItemSpec{.group = 14, .index = 1}}};
  // Fills the lists first, so that the steps below change existing content: the monster that
  // moves, the item that wears and the friend whose status changes must already be there.
  for (const ServerFrame& frame :
       {view::monsters_in_view(monsters), view::players_in_view(players), ground_items_in_view(ground),
        inventory_list(items), view::life_bar(view::MONSTER, 1, 50, 500), view::guild_info(7, "Seven"),
        friend_list(0, 0, {{"Pal"}}), letter_received(1, "Pal", "Hello", 1)}) {
    handle(frame);
  }

  const struct {
    ServerFrame frame;
    std::string_view changed;
  } steps[] = {
      {view::object_moved(view::MONSTER, 140, 130), "monsters"},
      {view::life_bar(view::MONSTER, 2, 40, 400), "life_bars"},
      {view::player_state(view::PLAYER, 1), "players"},
      {ground_items_gone(std::array<ObjectId, 1>{0x300}), "ground_items"},
      {durability_changed(12, 5), "inventory"},
      {view::guild_info(8, "Eight"), "guild_info"},
      {friend_status("Pal", 3), "friends"},
      {letter_received(2, "Pal", "Again", 1), "letters"},
  };
  // The steps run on one session and build on each other. Parts that no step names, such as the
  // party and the pet info, must stay shared throughout.
  for (const auto& step : steps) {
    // Both snapshots are held until the comparison ends. If the older one were released, its
    // storage could be freed and the address reused, and a new list could then look like the
    // shared one.
    const client::Snapshot before = rig.snapshot();
    handle(step.frame);
    const client::Snapshot after = rig.snapshot();
    ASSERT_NE(before, after) << step.frame.name << ": published";
    const auto was = parts(*before);
    // Checks every part and not just the changed one, so a message that needlessly copies another
    // list fails here by name.
    for (const auto& [name, list] : parts(*after)) {
      if (name == step.changed) {
        EXPECT_NE(list, was.at(name)) << step.frame.name << ": " << name << " is a new list";
      } else {
        EXPECT_EQ(list, was.at(name)) << step.frame.name << ": " << name << " is shared";
      }
    }
  }
  // The sharing checks alone would accept a new list with old content. The first monster went from
  // x 132 to 140, and the second letter joined the one from the setup.
  EXPECT_EQ(rig.snapshot()->monsters.front().x, 140);
  EXPECT_EQ(rig.snapshot()->letters->size(), 2U);
}

}  // namespace
}  // namespace ovrid_client
