// The server's messages about friends and letters: the world's messenger follows them, and the
// answers to reading, deleting and sending letters settle their replies.

#include <algorithm>
#include <utility>

#include "session/messenger/messenger_steps.hpp"

namespace ovrid_client::client::messenger {
namespace {

using M = ServerMessage;

void on_friend_list(Session& session, world::World& world, const M::FriendList& list) {
  world.messenger.friends = list.friends;
  world.messenger.letter_count = list.inbox_counters[0];
  world.friend_list_byte = list.inbox_counters[1];
  session.publish_snapshot();
}

void on_friend_added(Session& session, world::World& world, const M::FriendAddResult& result) {
  if (result.kind == 0) {
    world.messenger.put_friend(world::Friend{result.name, result.online, result.server});
    session.publish_snapshot();
  }
  session.emit_event(ClientEvent::FriendAddResult{result.name, result.kind, result.code});
}

void on_friend_asked(Session& session, world::World& world, const M::FriendAsked& asked) {
  world.messenger.friend_request = asked.name;
  session.publish_snapshot();
  session.emit_event(ClientEvent::FriendAsked{asked.name});
}

void on_friend_deleted(Session& session, world::World& world, const M::FriendDeleted& deleted) {
  if (deleted.deleted && world.messenger.remove_friend(deleted.name)) session.publish_snapshot();
  session.emit_event(ClientEvent::FriendDeleteResult{deleted.name, static_cast<std::uint8_t>(deleted.deleted)});
}

void on_friend_status(Session& session, world::World& world, const M::FriendStatus& status) {
  if (!world.messenger.set_friend_status(status.name, status.server)) return;
  session.publish_snapshot();
  const auto stored = world.messenger.find_friend(status.name);
  session.emit_event(ClientEvent::FriendStatus{status.name, stored ? stored->server : status.server});
}

void on_letter_received(Session& session, world::World& world, const M::LetterReceived& letter) {
  world::Messenger& messenger = world.messenger;
  if (letter.newly_arrived && !messenger.letters) {
    // Without a list only the count can follow; it is a byte on the wire.
    if (messenger.letter_count < world::LETTER_COUNT_CAP) ++messenger.letter_count;
  } else {
    (void)messenger.put_letter(world::Letter{letter.sender, letter.header_texts, letter.title, letter.number, letter.read});
  }
  session.publish_snapshot();
  if (letter.newly_arrived) session.emit_event(ClientEvent::LetterReceived{letter.sender, letter.title});
}

void on_letter_content(Session& session, SessionState::InWorld& in_world, const M::LetterContent& content) {
  in_world.world->messenger.mark_read(content.number);
  (void)in_world.pending.pending_letter_read.complete_if(content.number, content.text);
  session.publish_snapshot();
}

void on_letter_deleted(Session& session, SessionState::InWorld& in_world, const M::LetterDeleted& deleted) {
  bool removed = false;
  ReplyTo<void, FriendError> answer = std::unexpected(FriendError{FriendError::Failed});
  if (deleted.deleted) {
    removed = in_world.world->messenger.remove_letter(deleted.number);
    answer = {};
  }
  (void)in_world.pending.pending_letter_delete.complete_if(deleted.number, std::move(answer));
  if (removed) session.publish_snapshot();
}

}  // namespace

bool on_friend_or_letter_message(Session& session, const ServerMessage& message) {
  SessionState::InWorld& in_world = *session.in_world();
  world::World& world = *in_world.world;
  if (const auto* m = message.get_if<M::FriendList>()) {
    on_friend_list(session, world, *m);
  } else if (const auto* m = message.get_if<M::FriendAddResult>()) {
    on_friend_added(session, world, *m);
  } else if (const auto* m = message.get_if<M::FriendAsked>()) {
    on_friend_asked(session, world, *m);
  } else if (const auto* m = message.get_if<M::FriendDeleted>()) {
    on_friend_deleted(session, world, *m);
  } else if (const auto* m = message.get_if<M::FriendStatus>()) {
    on_friend_status(session, world, *m);
  } else if (const auto* m = message.get_if<M::LetterReceived>()) {
    on_letter_received(session, world, *m);
  } else if (const auto* m = message.get_if<M::LetterContent>()) {
    on_letter_content(session, in_world, *m);
  } else if (const auto* m = message.get_if<M::LetterDeleted>()) {
    on_letter_deleted(session, in_world, *m);
  } else if (const auto* m = message.get_if<M::LetterSendResult>()) {
    (void)in_world.pending.pending_letter_send.complete_if(m->serial, letter_send_answer(m->result));
  } else {
    return false;
  }
  return true;
}

}  // namespace ovrid_client::client::messenger
