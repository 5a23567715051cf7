// Friends and letters. A friend is any player of the world or another character of the account;
// the world's players are always online. Letters go to the account's other characters; the
// world's players read them and write back.

#include <algorithm>
#include <utility>

#include "messenger_messages.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"
#include "world/social.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;

// Friend answers as the wire has them: 1 added, 0 no such character, 4 a friend already, 5 oneself.
constexpr std::uint8_t ADDED = 1, NO_SUCH_CHARACTER = 0, FRIEND_ALREADY = 4, ONESELF = 5;
// Letter answers: 1 sent, 2 the inbox is full, 3 no such character, 4 oneself.
constexpr std::uint8_t SENT = 1, INBOX_FULL = 2, NO_RECIPIENT = 3, TO_ONESELF = 4;
constexpr std::uint8_t ONLINE = 0, OFFLINE = 0xFF;
// A letter is announced as new when it arrives; the inbox listing tells only read from unread.
constexpr std::uint8_t UNREAD = 0, READ = 1, NEW = 2;
// Also sent to the client as the inbox's size, so the limit shown and the limit kept are the same.
constexpr std::size_t INBOX = 50;
constexpr std::size_t MOST_FRIENDS = 50;
// Counted in GBK bytes with the closing zero, which leaves 31 for the text.
constexpr std::size_t TITLE_BYTES = 32;

bool world_player(std::string_view name) { return name == ARIA_NAME || name == BORIS_NAME; }

// The account's other characters therefore show as offline.
std::uint8_t server_of(std::string_view name) { return world_player(name) ? ONLINE : OFFLINE; }

Frames friend_list(const World& world) {
  std::vector<script::FriendSpec> friends;
  for (const std::string& name : world.hero->friends) friends.push_back({name, server_of(name)});
  // The counter is one byte on the wire, so the count is capped before the cast.
  const auto letters = static_cast<std::uint8_t>(std::min<std::size_t>(world.hero->letters.size(), 255));
  // The second counter is the inbox's size.
  return {script::friend_list(letters, static_cast<std::uint8_t>(INBOX), std::move(friends))};
}

// Into the character's inbox; the number it got, none when the inbox is full.
std::optional<std::uint16_t> deliver(Hero& hero, std::string_view sender, std::string_view title, std::string_view body) {
  // Tested before a number is drawn, so a refused letter uses none up.
  if (hero.letters.size() >= INBOX) return std::nullopt;
  // Numbers go on counting after deletions, so a letter is found by its number and not by its
  // place in the inbox.
  const std::uint16_t number = hero.next_letter++;
  hero.letters.push_back({number, std::string{sender}, std::string{title}, std::string{body}, false});
  return number;
}

// A title that fits its field with a closing zero, cut between characters.
std::string fitted_title(std::string title) {
  // The length is measured in GBK, but the string is cut as UTF-8. Each round drops one character:
  // first its continuation bytes, which start with the bits 10, then its first byte. A three-byte
  // character loses two bytes in the inner loop and one after it.
  while (ovrid_client::proto::msg::gbk_len(title) >= TITLE_BYTES) {
    while (!title.empty() && (static_cast<unsigned char>(title.back()) & 0xC0) == 0x80) title.pop_back();
    if (!title.empty()) title.pop_back();
  }
  return title;
}

// The pointer leads into the inbox's vector, so it must not be kept once letters are added or
// deleted.
Letter* letter_of(World& world, std::uint16_t number) {
  auto& letters = world.hero->letters;
  const auto found = std::ranges::find(letters, number, &Letter::number);
  return found == letters.end() ? nullptr : &*found;
}

}  // namespace

// Asks only while Aria is in the current place and not yet a friend. The name is remembered,
// because the answer counts only when it matches.
Frames aria_asks_friendship(World& world) {
  const auto& friends = world.hero->friends;
  if (!world.player(ARIA) || std::ranges::find(friends, ARIA_NAME) != friends.end()) return {};
  world.asked.friendship = std::string{ARIA_NAME};
  return {script::friend_asked(ARIA_NAME)};
}

// A full inbox drops the letter without a frame.
Frames aria_writes(World& world, std::string_view title, std::string_view body) {
  const auto number = deliver(*world.hero, ARIA_NAME, title, body);
  if (!number) return {};
  return {script::letter_received(*number, ARIA_NAME, title, NEW)};
}

Frames on(World& world, const in::FriendListRequest&) { return friend_list(world); }

// The checks run in order and the first that applies gives the answer, so one's own name is told
// as oneself before anything else is looked at.
Frames on(World& world, const in::AddFriend& request) {
  auto& friends = world.hero->friends;
  std::uint8_t answer = ADDED;
  if (request.name == world.hero->spec.name) {
    answer = ONESELF;
  } else if (!world_player(request.name) && world.account->hero(request.name) == nullptr) {
    answer = NO_SUCH_CHARACTER;
  } else if (std::ranges::find(friends, request.name) != friends.end() || friends.size() >= MOST_FRIENDS) {
    // The answers have no code for a full list, so reaching 50 friends is told the same way as a
    // friend already there.
    answer = FRIEND_ALREADY;
  }
  if (answer == ADDED) friends.push_back(request.name);
  return {script::friend_add_result(answer, request.name, server_of(request.name))};
}

Frames on(World& world, const in::FriendAnswer& request) {
  // The question is used up by any answer, also a refusal or a wrong name, so a second answer
  // finds nothing pending.
  const auto asker = std::exchange(world.asked.friendship, std::nullopt);
  // An empty asker equals no name, so an answer nobody asked for ends here too.
  if (!request.accept || asker != request.name) return {};
  world.hero->friends.push_back(request.name);
  return friend_list(world);
}

// A name that isn't in the list is still answered, with deleted as false.
Frames on(World& world, const in::DeleteFriend& request) {
  const bool deleted = std::erase(world.hero->friends, request.name) > 0;
  return {script::friend_deleted(deleted, request.name)};
}

Frames on(World& world, const in::Letter& request) {
  if (request.recipient == world.hero->spec.name) return {script::letter_send_result(TO_ONESELF, request.serial)};
  // A letter to a world player is not stored anywhere; it is told as sent and brings a reply into
  // the writer's own inbox.
  if (world_player(request.recipient)) {
    Frames frames{script::letter_send_result(SENT, request.serial)};
    // The prefix can push a title over its field, so it is fitted after joining. If the writer's
    // inbox is full there is no reply, and the sent answer stands alone.
    for (auto& frame : aria_writes(world, fitted_title("回复：" + request.title), "收到你的信了：" + request.body)) frames.push_back(std::move(frame));
    return frames;
  }
  Hero* recipient = world.account->hero(request.recipient);
  if (recipient == nullptr) return {script::letter_send_result(NO_RECIPIENT, request.serial)};
  // The letter waits in the other character's inbox; no frame announces it here.
  const auto delivered = deliver(*recipient, world.hero->spec.name, request.title, request.body);
  return {script::letter_send_result(delivered ? SENT : INBOX_FULL, request.serial)};
}

// The read mark stays with the letter and shows in the next listing. An unknown number gets no
// answer.
Frames on(World& world, const in::ReadLetter& request) {
  Letter* letter = letter_of(world, request.letter);
  if (letter == nullptr) return {};
  letter->read = true;
  return {script::letter_content(letter->number, letter->body)};
}

Frames on(World& world, const in::DeleteLetter& request) {
  const bool deleted = std::erase_if(world.hero->letters, [&](const Letter& l) { return l.number == request.letter; }) > 0;
  return {script::letter_deleted(deleted, request.letter)};
}

// One frame goes out for each letter, so an empty inbox answers with none.
Frames on(World& world, const in::LetterListRequest&) {
  Frames frames;
  for (const Letter& letter : world.hero->letters) {
    frames.push_back(script::letter_received(letter.number, letter.sender, letter.title, letter.read ? READ : UNREAD));
  }
  return frames;
}

}  // namespace ovrid_testserver
