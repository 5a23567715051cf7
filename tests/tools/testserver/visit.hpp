#pragma once
// A visit to the built-in world: an account's room with the starting characters, entered as Hero,
// fed the client's own request bodies. Tests read the answers' names and the state the account
// keeps.

#include <string>
#include <string_view>
#include <vector>

#include "character_room.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_testserver::test {

namespace msg = ovrid_client::proto::msg;
using Names = std::vector<std::string>;

[[nodiscard]] ovrid_client::test::ClientFrame c1(msg::RequestBody body);
[[nodiscard]] ovrid_client::test::ClientFrame c3(msg::RequestBody body);
[[nodiscard]] ovrid_client::test::ClientFrame c4(msg::RequestBody body);
// A chat line as the client sends it.
[[nodiscard]] ovrid_client::test::ClientFrame say(std::string_view text);

class Visit {
 public:
  Visit();
  // The names of the frames answered, without the pacing monster's steps.
  Names ask(const ovrid_client::test::ClientFrame& frame);
  // The frames themselves.
  Frames answer(const ovrid_client::test::ClientFrame& frame);
  void reenter();

  [[nodiscard]] const Hero& hero() const { return room_.account().heroes.front(); }
  [[nodiscard]] const Account& account() const { return room_.account(); }
  [[nodiscard]] const World& world() const { return *room_.world().world(); }
  [[nodiscard]] CharacterRoom& room() { return room_; }

 private:
  CharacterRoom room_;
};

}  // namespace ovrid_testserver::test
