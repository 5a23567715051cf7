#pragma once
// What the test server keeps of an account for as long as it runs: its characters, each with its
// figures, zen, inventory, skills, friends, letters and guild, and the account's warehouse and the
// guilds its characters founded.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/proto/msg/social_records.hpp"
#include "server_messages.hpp"
#include "world/items.hpp"

namespace ovrid_testserver {

struct Figures {
  std::uint16_t strength = 28;
  std::uint16_t agility = 20;
  std::uint16_t vitality = 25;
  std::uint16_t energy = 10;
  std::uint16_t command = 0;
  std::uint16_t free_points = 5;
  std::uint16_t hp = 110;
  std::uint16_t max_hp = 110;
  std::uint16_t mp = 20;
  std::uint16_t max_mp = 20;
  std::uint32_t experience = 0;
};

struct Letter {
  std::uint16_t number = 0;
  std::string sender;
  std::string title;
  std::string body;
  bool read = false;
};

struct Membership {
  std::uint32_t guild = 0;
  bool master = false;
};

struct Hero {
  ovrid_client::test::script::CharacterSpec spec;
  Figures figures;
  std::uint32_t zen = 0;
  Inventory inventory;
  std::vector<std::uint8_t> skills;
  std::vector<std::string> friends;
  std::vector<Letter> letters;
  std::uint16_t next_letter = 1;
  std::optional<Membership> guild;
  // What waits in the mixing boxes (the goblin's and the harmony houses', the trainer's) until
  // it is mixed or taken out, also across connections.
  Grid mix_box{8, 4};
  Grid trainer_box{8, 4};
  unsigned mixes = 0;  // every second mix fails
};

struct Guild {
  std::uint32_t number = 0;
  std::string name;
  ovrid_client::proto::msg::PackedGuildMark mark{};
  std::vector<std::string> members;  // the master first
};

struct Account {
  std::vector<Hero> heroes;
  Grid warehouse{8, 15};
  std::uint32_t warehouse_zen = 0;
  std::vector<Guild> guilds;

  [[nodiscard]] Hero* hero(std::string_view name);
  [[nodiscard]] Guild* guild(std::uint32_t number);
};

// A new character with the world's starting kit: worn gear and, in the bag's lower rows, what the
// NPC windows, the events and the jewels want; the bag's first rows stay free.
[[nodiscard]] Hero new_hero(ovrid_client::test::script::CharacterSpec spec);
// An account as the server first sees it: two characters and a warehouse with a few things.
[[nodiscard]] Account new_account(const std::vector<ovrid_client::test::script::CharacterSpec>& characters);

}  // namespace ovrid_testserver
