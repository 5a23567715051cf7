// The built-in server's character room, fed the client's own request bodies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_room.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace msg = ovrid_client::proto::msg;
using ovrid_client::proto::FrameKind;
using ovrid_client::test::ClientFrame;

ClientFrame c1(msg::RequestBody body) { return {FrameKind::C1, std::move(body)}; }
ClientFrame c3(msg::RequestBody body) { return {FrameKind::C3, std::move(body)}; }

// The names of the frames an answer sends, as the transcript shows them.
std::vector<std::string> sent(const script::Answer& answer) {
  std::vector<std::string> names;
  for (const script::ServerFrame& frame : answer.frames) names.push_back(frame.name);
  return names;
}

std::vector<std::string> names_of(const CharacterRoom& room) {
  std::vector<std::string> names;
  for (const auto& character : room.characters()) names.push_back(character.name);
  return names;
}

TEST(CharacterRoom, ListsCreatesDeletesEntersAndComesBack) {
  CharacterRoom room{{{"Hero", 50, 0x20}, {"Mage", 30, 0x00}}};
  using Names = std::vector<std::string>;
  EXPECT_EQ(sent(room.answer(c1(msg::build_character_list_request()))), Names{"character list [Hero, Mage]"});

  EXPECT_EQ(sent(room.answer(c1(msg::build_create_character("林风", 1)))), Names{"character created 林风"});
  EXPECT_EQ(room.characters().back().class_byte, 0x20);  // the family of the request, as a class byte
  EXPECT_EQ(sent(room.answer(c1(msg::build_create_character("Hero", 2)))), Names{"character not created, code 0"});

  EXPECT_EQ(sent(room.answer(c1(msg::build_delete_character("Mage")))), Names{"character deleted, result 1"});
  EXPECT_EQ(sent(room.answer(c1(msg::build_delete_character("Nobody")))), Names{"character deleted, result 0"});
  EXPECT_EQ(names_of(room), (Names{"Hero", "林风"}));

  EXPECT_TRUE(sent(room.answer(c1(msg::build_enter_world("Nobody")))).empty());
  EXPECT_EQ(sent(room.answer(c1(msg::build_enter_world("林风")))).front(), "world entry map 0 (130, 130)");
  EXPECT_EQ(sent(room.answer(c3(msg::build_leave_to_character_list()))), Names{"character list return"});
  EXPECT_EQ(sent(room.answer(c1(msg::build_character_list_request()))), Names{"character list [Hero, 林风]"});

  const script::Answer logout = room.answer(c3(msg::build_logout()));
  EXPECT_TRUE(logout.frames.empty());
  EXPECT_TRUE(logout.close);
}

TEST(CharacterRoom, RefusesASixthCharacterAndIgnoresWhatItDoesNotKnow) {
  CharacterRoom room{{}};
  for (int i = 0; i < 5; ++i) (void)room.answer(c1(msg::build_create_character("c" + std::to_string(i), 2)));
  EXPECT_EQ(sent(room.answer(c1(msg::build_create_character("c5", 2)))),
            std::vector<std::string>{"character not created, code 2"});
  EXPECT_EQ(room.characters().size(), 5u);
  const script::Answer stray = room.answer(c1({0xF3, 0x01}));  // a create cut short
  EXPECT_TRUE(stray.frames.empty());
  EXPECT_FALSE(stray.close);
  EXPECT_TRUE(room.answer(c1({0x18, 0x01, 0x02})).frames.empty());
}

}  // namespace
}  // namespace ovrid_testserver
