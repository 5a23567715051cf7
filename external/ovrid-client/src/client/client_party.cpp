// Party: invitations, the member list, leaving and kicking.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Names the player by object id, while kick_party_member takes a character name.
Request<void, PartyError> Client::party_request(ObjectId player) {
  return request(ClientCommand::PartyRequest{{}, player});
}

// Carries only the yes or no; the call does not say whose invitation it answers.
Request<void, PartyError> Client::party_answer(bool accept) { return request(ClientCommand::PartyAnswer{{}, accept}); }

Request<void, PartyError> Client::party_list() { return request(ClientCommand::PartyList{}); }

Request<void, PartyError> Client::leave_party() { return request(ClientCommand::LeaveParty{}); }

// The name is passed on without a check here.
Request<void, PartyError> Client::kick_party_member(std::string name) {
  return request(ClientCommand::KickPartyMember{{}, std::move(name)});
}

}  // namespace ovrid_client::client
