#pragma once
// The built-in server's side of the conversation after the login: it keeps the account's
// characters (across connections, for as long as the server runs), lists, creates and deletes
// them, lets one enter the small scripted world and plays it, answers the return to the list, and
// closes on logout.

#include <string>
#include <vector>

#include "scripted_server.hpp"
#include "scripted_world.hpp"

namespace ovrid_testserver {

class CharacterRoom {
 public:
  // Where an entering character stands.
  static constexpr std::uint8_t ENTRY_MAP = 0;
  static constexpr std::uint8_t ENTRY_X = 130;
  static constexpr std::uint8_t ENTRY_Y = 130;

  explicit CharacterRoom(std::vector<ovrid_client::test::script::CharacterSpec> characters);

  [[nodiscard]] ovrid_client::test::script::Answer answer(const ovrid_client::test::ClientFrame& frame);
  // A player of this name asks the entering character for a trade.
  void ask_trade_on_entry(std::string player) { world_.ask_trade_on_entry(std::move(player)); }
  // A crowd of this many figures stands around the entry spot (crowd.hpp).
  void bring_crowd(std::size_t count) { crowd_ = count; }
  [[nodiscard]] const std::vector<ovrid_client::test::script::CharacterSpec>& characters() const { return characters_; }

 private:
  std::vector<ovrid_client::test::script::CharacterSpec> characters_;
  ScriptedWorld world_;
  std::size_t crowd_ = 0;
};

}  // namespace ovrid_testserver
