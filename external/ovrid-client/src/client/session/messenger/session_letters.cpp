// Letters: the list, reading, deleting and sending. Reading, deleting and sending wait for the
// server's answer in their pending-reply slots; a sent letter is the client's one C4 request.

#include <algorithm>
#include <utility>

#include "session/messenger/messenger_steps.hpp"

namespace ovrid_client::client::messenger {
namespace {

// The least carried zen with which the server takes a letter.
constexpr std::uint32_t LETTER_MIN_ZEN = 1000;

}  // namespace

// A list already held is left alone, not cleared. Once the empty list exists, find_letter stops
// leaving the decision to the server and refuses unknown numbers, and newly arrived letters are
// stored instead of only counted.
void prepare_letter_list(Session& session) {
  auto* in_world = session.in_world();
  if (!in_world || in_world->world->messenger.letters) return;
  in_world->world->messenger.letters.emplace();
  session.publish_snapshot();
}

// Checks the world first, then the slot, then the list. Reading and deleting have separate slots:
// while letter 5 is being read, another read is refused with RequestPending, but a delete may
// still go out.
std::expected<void, FriendError> find_letter(const Session& session, std::uint16_t letter, LetterUse use) {
  const auto* in_world = session.in_world();
  if (!in_world) return std::unexpected(FriendError::NotInWorld);
  const bool busy = use == LetterUse::Read ? in_world->pending.pending_letter_read.armed()
                                           : in_world->pending.pending_letter_delete.armed();
  if (busy) return std::unexpected(FriendError::RequestPending);
  const auto& letters = in_world->world->messenger.letters;
  if (!letters) return {};
  if (std::ranges::find(*letters, letter, &world::Letter::number) == letters->end()) {
    return std::unexpected(FriendError::NoSuchLetter);
  }
  return {};
}

namespace {

// Reading and deleting: the letter check, then the request that the slot waits on.
template <class Command, class Slot>
asio::awaitable<Step> ask_about_letter(Session& session, Command command, LetterUse use, Slot PendingReplies::*slot,
                                       RequestBody (*build)(std::uint16_t)) {
  // Success also proves that the session is in the world and the slot is free. The dereference of
  // in_world() below relies on this, and nothing is awaited in between that could change it.
  if (auto found = find_letter(session, command.letter, use); !found) {
    refuse(command.reply, std::move(found.error()));
    co_return std::nullopt;
  }
  RequestBody body = build(command.letter);
  // The slot is armed with the letter's number, and the handlers of LetterContent and
  // LetterDeleted settle it by that same number.
  co_return co_await arm_then_write(session, session.in_world()->pending.*slot, command.letter,
                                    std::move(command.reply), proto::FrameKind::C1, std::move(body));
}

}  // namespace

// Not a coroutine itself: it hands on the awaitable. The command is moved into the parameters of
// ask_about_letter, so it outlives this call.
asio::awaitable<Step> run(Session& session, C::ReadLetter command) {
  return ask_about_letter(session, std::move(command), LetterUse::Read, &PendingReplies::pending_letter_read,
                          proto::msg::build_read_letter);
}

asio::awaitable<Step> run(Session& session, C::DeleteLetter command) {
  return ask_about_letter(session, std::move(command), LetterUse::Delete, &PendingReplies::pending_letter_delete,
                          proto::msg::build_delete_letter);
}

// The refusals come in a fixed order: no world, a letter still unanswered, too little zen. Only a
// letter that passes all three uses up a serial and arms the slot.
asio::awaitable<Step> run(Session& session, C::SendLetter command) {
  auto* in_world = session.in_world();
  if (!in_world) {
    refuse(command.reply, FriendError{FriendError::NotInWorld});
    co_return std::nullopt;
  }
  auto& slot = in_world->pending.pending_letter_send;
  if (slot.armed()) {
    refuse(command.reply, FriendError{FriendError::RequestPending});
    co_return std::nullopt;
  }
  world::World& world = *in_world->world;
  // The limit itself is enough: with 999 zen the letter is refused here, with 1000 it is sent. The
  // zen is not reduced here.
  if (world.counters.zen < LETTER_MIN_ZEN) {
    refuse(command.reply, FriendError{FriendError::NotEnoughZen});
    co_return std::nullopt;
  }
  // Every letter gets a new serial, refused ones too; the answer names it.
  const std::uint32_t serial = ++world.letter_serial;
  // The serial goes into the request and, below, into the slot as its key. Both must be the same
  // number, or the LetterSendResult would not find the reply it belongs to.
  RequestBody body = proto::msg::build_letter(serial, command.recipient, command.title, command.body, 0, 0);
  co_return co_await arm_then_write(session, slot, serial, std::move(command.reply), proto::FrameKind::C4,
                                    std::move(body));
}

// Code 1 is the only success, and 0 is a failure, not an "ok". Codes without a case of their own,
// such as 5 or 8, keep their number through R::other.
ReplyTo<void, FriendError> letter_send_answer(std::uint8_t code) {
  using R = LetterRefusal;
  const auto refused = [](LetterRefusal why) { return std::unexpected(FriendError::not_sent(why)); };
  switch (code) {
    case 1: return {};
    case 0: return refused(R::Failed);
    case 2: return refused(R::InboxFull);
    case 3: return refused(R::NoSuchCharacter);
    case 4: return refused(R::ToSelf);
    case 6: return refused(R::LevelTooLow);
    case 7: return refused(R::NotEnoughZen);
    default: return refused(R::other(code));
  }
}

}  // namespace ovrid_client::client::messenger
