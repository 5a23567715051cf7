#pragma once
// Every account that logged in, each with its own character room, kept for as long as the server
// runs; the oldest is forgotten once too many have come.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character_room.hpp"

namespace ovrid_testserver {

class Accounts {
 public:
  static constexpr std::size_t MOST_ACCOUNTS = 64;

  // A new account starts with these characters.
  explicit Accounts(std::vector<ovrid_client::test::script::CharacterSpec> characters)
      : characters_(std::move(characters)) {}

  // In every account's world, a player of this name asks for a trade on each entry.
  void ask_trade_on_entry(std::string player) { trade_asker_ = std::move(player); }
  // In every account's world, a crowd of this many figures stands around the entry spot.
  void bring_crowd(std::size_t count) { crowd_ = count; }
  // The account's room, made on its first login.
  [[nodiscard]] CharacterRoom& room(const std::string& account);

 private:
  std::vector<ovrid_client::test::script::CharacterSpec> characters_;
  std::optional<std::string> trade_asker_;
  std::size_t crowd_ = 0;
  std::vector<std::pair<std::string, std::unique_ptr<CharacterRoom>>> rooms_;  // the oldest first
};

}  // namespace ovrid_testserver
