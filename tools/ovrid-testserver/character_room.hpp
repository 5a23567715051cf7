#pragma once
// The built-in server's side of the conversation after the login: it keeps the account's
// characters (across connections, for as long as the server runs), lists, creates and deletes
// them, lets one enter the world and stand there, answers the return to the list, and closes on
// logout. Anything else the client sends gets no answer.

#include <vector>

#include "scripted_server.hpp"

namespace ovrid_testserver {

class CharacterRoom {
 public:
  explicit CharacterRoom(std::vector<ovrid_client::test::script::CharacterSpec> characters);

  [[nodiscard]] ovrid_client::test::script::Answer answer(const ovrid_client::test::ClientFrame& frame);
  [[nodiscard]] const std::vector<ovrid_client::test::script::CharacterSpec>& characters() const { return characters_; }

 private:
  std::vector<ovrid_client::test::script::CharacterSpec> characters_;
};

}  // namespace ovrid_testserver
