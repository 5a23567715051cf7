#pragma once
// The built-in server's side of the conversation after the login, for one account: it keeps the
// account (its characters with all they carry, its warehouse and guilds) for as long as the
// server runs, lists, creates and deletes characters, lets one enter the scripted world and plays
// it, answers the return to the list and the update service's questions, and closes on logout.

#include <cstddef>
#include <string>
#include <vector>

#include "scripted_server.hpp"
#include "scripted_world.hpp"
#include "world/account.hpp"

namespace ovrid_testserver {

class CharacterRoom {
 public:
  // Where an entering character stands.
  static constexpr std::uint8_t ENTRY_MAP = 0;
  static constexpr std::uint8_t ENTRY_X = 130;
  static constexpr std::uint8_t ENTRY_Y = 130;

  explicit CharacterRoom(const std::vector<ovrid_client::test::script::CharacterSpec>& characters);
  CharacterRoom(const CharacterRoom&) = delete;
  CharacterRoom& operator=(const CharacterRoom&) = delete;

  [[nodiscard]] ovrid_client::test::script::Answer answer(const ovrid_client::test::ClientFrame& frame);
  // A player of this name asks the entering character for a trade.
  void ask_trade_on_entry(std::string player) { world_.ask_trade_on_entry(std::move(player)); }
  // A crowd of this many figures stands around the entry spot (crowd.hpp).
  void bring_crowd(std::size_t count) { crowd_ = count; }
  [[nodiscard]] std::vector<ovrid_client::test::script::CharacterSpec> characters() const;
  [[nodiscard]] const Account& account() const { return account_; }
  [[nodiscard]] const ScriptedWorld& world() const { return world_; }

 private:
  Account account_;
  ScriptedWorld world_{account_};
  std::size_t crowd_ = 0;
};

}  // namespace ovrid_testserver
