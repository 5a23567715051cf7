// The built-in server's accounts and their character rooms, fed the client's own request bodies:
// the list, creating, deleting, entering and coming back, the update service's questions, and
// what an account keeps across connections and apart from other accounts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts.hpp"
#include "visit.hpp"

namespace ovrid_testserver::test {
namespace {

namespace script = ovrid_client::test::script;

// Reduces an answer to the names of its frames in order, so that one comparison covers what was
// sent, how much and in which sequence.
Names sent(const script::Answer& answer) {
  Names names;
  for (const script::ServerFrame& frame : answer.frames) names.push_back(frame.name);
  return names;
}

Names names_of(const CharacterRoom& room) {
  Names names;
  for (const auto& character : room.characters()) names.push_back(character.name);
  return names;
}

TEST(CharacterRoom, ListsCreatesDeletesEntersAndComesBack) {
  CharacterRoom room{{{"Hero", 50, 0x20}, {"Mage", 30, 0x00}}};
  EXPECT_EQ(sent(room.answer(c1(msg::build_character_list_request()))), Names{"character list [Hero, Mage]"});

  EXPECT_EQ(sent(room.answer(c1(msg::build_create_character("林风", 1)))), Names{"character created 林风"});
  EXPECT_EQ(room.characters().back().class_byte, 0x20);  // the family of the request, as a class byte
  // The name is taken, which gives code 0; a full room gives code 2, as the next test shows.
  EXPECT_EQ(sent(room.answer(c1(msg::build_create_character("Hero", 2)))), Names{"character not created, code 0"});

  EXPECT_EQ(sent(room.answer(c1(msg::build_delete_character("Mage")))), Names{"character deleted, result 1"});
  // Deleting an unknown name is answered too, with result 0, and leaves the list as it was.
  EXPECT_EQ(sent(room.answer(c1(msg::build_delete_character("Nobody")))), Names{"character deleted, result 0"});
  EXPECT_EQ(names_of(room), (Names{"Hero", "林风"}));

  // Entering with an unknown name gets no frame at all, unlike the failed create and delete above.
  EXPECT_TRUE(sent(room.answer(c1(msg::build_enter_world("Nobody")))).empty());
  // Only the first frame is compared, as entering the world sends more than one.
  EXPECT_EQ(sent(room.answer(c1(msg::build_enter_world("林风")))).front(), "world entry map 0 (130, 130)");
  EXPECT_EQ(sent(room.answer(c3(msg::build_leave_to_character_list()))), Names{"character list return"});
  EXPECT_EQ(sent(room.answer(c1(msg::build_character_list_request()))), Names{"character list [Hero, 林风]"});

  EXPECT_EQ(sent(room.answer(c1(msg::build_update_query({0, 2, 3}, "windows-x86_64")))), Names{"update answer: nothing new"});
  EXPECT_EQ(sent(room.answer(c1(msg::build_update_chunk_request(1, 0)))), Names{"update chunk 1 of 1 at 0"});

  const script::Answer logout = room.answer(c3(msg::build_logout()));
  // Logging out sends nothing; the answer only asks for the connection to be closed.
  EXPECT_TRUE(logout.frames.empty());
  EXPECT_TRUE(logout.close);
}

TEST(CharacterRoom, RefusesASixthCharacterAndIgnoresWhatItCannotRead) {
  CharacterRoom room{{}};
  // The five names differ, so the sixth create can fail only because the room is full.
  for (int i = 0; i < 5; ++i) (void)room.answer(c1(msg::build_create_character("c" + std::to_string(i), 2)));
  EXPECT_EQ(sent(room.answer(c1(msg::build_create_character("c5", 2)))), Names{"character not created, code 2"});
  EXPECT_EQ(room.characters().size(), 5u);
  // A request that cannot be read is passed over: no frame in reply, and the connection stays
  // open.
  const script::Answer stray = room.answer(c1({0xF3, 0x01}));  // a create cut short
  EXPECT_TRUE(stray.frames.empty());
  EXPECT_FALSE(stray.close);
  EXPECT_TRUE(room.answer(c1({0x18, 0x01, 0x02})).frames.empty()) << "nobody is in the world";
}

TEST(Accounts, EachAccountKeepsItsOwnWorldAcrossConnections) {
  Accounts accounts{{{"Hero", 50, 0x20}}};
  // The room is held by reference, so what happens in it changes the account that is kept. The
  // steps must come in this order: enter, talk to the shop's NPC, then buy.
  CharacterRoom& first = accounts.room("e2eplayer");
  (void)first.answer(c1(msg::build_enter_world("Hero")));
  (void)first.answer(c3(msg::build_npc_talk(SHOP_NPC)));
  (void)first.answer(c3(msg::build_buy(2)));
  // Read after the purchase, so it can be told from the amount a new hero starts with.
  const std::uint32_t zen = first.account().heroes.front().zen;
  (void)first.answer(c3(msg::build_logout()));

  CharacterRoom& again = accounts.room("e2eplayer");
  // Comparing addresses shows that the name leads back to the same room and not to a copy that
  // looks alike.
  EXPECT_EQ(&again, &first);
  const auto entered = again.answer(c1(msg::build_enter_world("Hero")));
  EXPECT_EQ(entered.frames.at(1).name, "inventory x20") << "the bought potion is still there";
  EXPECT_EQ(again.account().heroes.front().zen, zen);

  const CharacterRoom& other = accounts.room("someone");
  // The purchase changed the first hero's zen, so an equal amount here would mean that the two
  // accounts share their state.
  EXPECT_NE(other.account().heroes.front().zen, zen) << "a new account starts afresh";
}

TEST(Accounts, TheOldestAccountIsForgottenOnceTooManyCame) {
  Accounts accounts{{{"Hero", 50, 0x20}}};
  (void)accounts.room("first").answer(c1(msg::build_create_character("Kept", 1)));
  // The second character marks the account as the old one, and asking for the room again does not
  // reset it.
  EXPECT_EQ(accounts.room("first").characters().size(), 2u);
  // As many new names as the limit allows leave no place for "first". Asking for it afterwards
  // creates it anew with just the starting hero, hence one character and not two.
  for (std::size_t i = 0; i < Accounts::MOST_ACCOUNTS; ++i) (void)accounts.room("a" + std::to_string(i));
  EXPECT_EQ(accounts.room("first").characters().size(), 1u);
}

}  // namespace
}  // namespace ovrid_testserver::test
