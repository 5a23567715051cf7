/*
 * Turns a failed party request into a line of the log; a successful one writes nothing here.
 */
#include "party/replies.hpp"

#include "feedback/reply_line.hpp"

namespace ovrid_gui::party {

namespace {

namespace client = ovrid_client::client;

feedback::Line party_error_line(const client::PartyError& error) {
  switch (error.kind()) {
    case client::PartyError::NotInParty: return "没有加入队伍";
    case client::PartyError::NotLeader: return "只有队长可以请人出队";
    case client::PartyError::NoSuchMember: return "队伍里没有这个人";
    case client::PartyError::NoInvitation: return "没有组队邀请";
    // These two give no line of text, unlike the refusals above.
    case client::PartyError::NotInWorld:
    case client::PartyError::ClientStopped: return std::nullopt;
  }
  // Reached only by a kind outside the cases listed.
  return std::nullopt;
}

}  // namespace

void on(feedback::MessageLog& log, const vocab::outcome::Party& done) {
  if (!done.result) feedback::log_red(log, party_error_line(done.result.error()));
}

}  // namespace ovrid_gui::party
