#pragma once
// The built-in server's side of the conversation after the login: it keeps the account's
// characters (across connections, for as long as the server runs), lists, creates and deletes
// them, lets one enter the small scripted world and plays it, answers the return to the list, and
// closes on logout.

#include <vector>

#include "scripted_server.hpp"
#include "scripted_world.hpp"

namespace ovrid_testserver {

class CharacterRoom {
 public:
  explicit CharacterRoom(std::vector<ovrid_client::test::script::CharacterSpec> characters);

  [[nodiscard]] ovrid_client::test::script::Answer answer(const ovrid_client::test::ClientFrame& frame);
  [[nodiscard]] const std::vector<ovrid_client::test::script::CharacterSpec>& characters() const { return characters_; }

 private:
  std::vector<ovrid_client::test::script::CharacterSpec> characters_;
  ScriptedWorld world_;
};

}  // namespace ovrid_testserver
