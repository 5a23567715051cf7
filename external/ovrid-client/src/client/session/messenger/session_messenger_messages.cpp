// The server's messages about friends and letters: the world's messenger follows them, and the
// answers to reading, deleting and sending letters settle their replies.

#include <algorithm>
#include <utility>

#include "session/messenger/messenger_steps.hpp"

namespace ovrid_client::client::messenger {

// Replaces the whole friend list instead of merging, so friends missing from the message are gone.
// The first inbox counter sets the letter count even when a letter list is held.
void on(Session& session, InWorld& in, const M::FriendList& list) {
  world::World& world = *in.world;
  world.messenger.friends = list.friends;
  world.messenger.letter_count = list.inbox_counters[0];
  world.friend_list_byte = list.inbox_counters[1];
  session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::FriendAddResult& result) {
  world::World& world = *in.world;
  // Only kind 0 puts a friend on the list, and the snapshot follows only if put_friend reports
  // true. The event goes out for every kind, refusals included.
  if (result.kind == 0) {
    if (world.messenger.put_friend(world::Friend{result.name, result.online, result.server})) {
      session.publish_snapshot();
    }
  }
  session.emit_event(ClientEvent::FriendAddResult{result.name, result.kind, result.code});
}

void on(Session& session, InWorld& in, const M::FriendAsked& asked) {
  world::World& world = *in.world;
  // There is room for one request: a newer asker replaces one not yet answered, and FriendAnswer
  // then goes to the newer.
  world.messenger.friend_request = asked.name;
  session.publish_snapshot();
  session.emit_event(ClientEvent::FriendAsked{asked.name});
}

void on(Session& session, InWorld& in, const M::FriendDeleted& deleted) {
  world::World& world = *in.world;
  // The && matters: when the server did not delete, remove_friend is not called and the friend
  // stays. The event is sent either way.
  if (deleted.deleted && world.messenger.remove_friend(deleted.name)) session.publish_snapshot();
  session.emit_event(ClientEvent::FriendDeleteResult{deleted.name, static_cast<std::uint8_t>(deleted.deleted)});
}

void on(Session& session, InWorld& in, const M::FriendStatus& status) {
  world::World& world = *in.world;
  // When the messenger reports false, neither a snapshot nor an event follows.
  if (!world.messenger.set_friend_status(status.name, status.server)) return;
  session.publish_snapshot();
  // The event carries the server value as the messenger now holds it, with the message's own value
  // as the fallback.
  const auto stored = world.messenger.find_friend(status.name);
  session.emit_event(ClientEvent::FriendStatus{status.name, stored ? stored->server : status.server});
}

void on(Session& session, InWorld& in, const M::LetterReceived& letter) {
  world::World& world = *in.world;
  world::Messenger& messenger = world.messenger;
  // A new letter without a list raises only the count, up to the cap. In the other cases the
  // letter itself is stored, also when it is an entry of a requested list.
  if (letter.newly_arrived && !messenger.letters) {
    // Without a list only the count can follow; it is a byte on the wire.
    if (messenger.letter_count < world::LETTER_COUNT_CAP) ++messenger.letter_count;
  } else {
    (void)messenger.put_letter(world::Letter{letter.sender, letter.header_texts, letter.title, letter.number, letter.read});
  }
  session.publish_snapshot();
  // Entries of a requested list are not newly arrived, so they fill the list without an event
  // each.
  if (letter.newly_arrived) session.emit_event(ClientEvent::LetterReceived{letter.sender, letter.title});
}

void on(Session& session, InWorld& in_world, const M::LetterContent& content) {
  in_world.world->messenger.mark_read(content.number);
  (void)in_world.pending.pending_letter_read.complete_if(content.number, content.text);
  session.publish_snapshot();
}

void on(Session& session, InWorld& in_world, const M::LetterDeleted& deleted) {
  bool removed = false;
  // Starts as a failure and becomes a success only when the server confirms. The reply is settled
  // in both cases, even if the letter was not on our list; the snapshot is published only if one
  // was removed.
  ReplyTo<void, FriendError> answer = std::unexpected(FriendError{FriendError::Failed});
  if (deleted.deleted) {
    removed = in_world.world->messenger.remove_letter(deleted.number);
    answer = {};
  }
  (void)in_world.pending.pending_letter_delete.complete_if(deleted.number, std::move(answer));
  if (removed) session.publish_snapshot();
}

void on(Session&, InWorld& in, const M::LetterSendResult& result) {
  (void)in.pending.pending_letter_send.complete_if(result.serial, letter_send_answer(result.result));
}

}  // namespace ovrid_client::client::messenger
