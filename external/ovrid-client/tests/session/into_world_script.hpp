#pragma once
// The script that takes the client into the world as "Hero" (or another name) through the login
// and the character list.

#include <string>
#include <string_view>
#include <vector>

#include "scripted_server.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test {

inline std::vector<script::Step> into_world(std::string_view name = "Hero") {
  using namespace script;
  return {accept(),
          send(greeting()),
          expect(login()),
          send(login_result(1)),
          expect(character_list_request()),
          send(character_list({{std::string{name}, 5, 0x20}})),
          expect(enter_world(name)),
          send(world_entry({.map = 0, .x = 10, .y = 20, .direction = 5}))};
}

}  // namespace ovrid_client::test
