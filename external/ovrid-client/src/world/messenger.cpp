/*
 * Maintains the letter list and the friend list. Either list may be absent: a put creates it,
 * while lookups, removals and updates then report that nothing was found or changed. The methods
 * search first and write to a list only once they know that an entry has to change.
 */
#include <algorithm>
#include <cstddef>

#include "ovrid_client/world/messenger.hpp"

namespace ovrid_client::world {

namespace {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The predicate keeps a view, so the name must outlive it.
auto named(std::string_view name) {
  return [name](const Friend& entry) { return friend_names_match(entry.name, name); };
}

}  // namespace

// Ignores case for the letters A to Z only; other bytes must match exactly, and so must the
// length.
bool friend_names_match(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

void Messenger::recount_letters() {
  // The list must exist here. The cap is applied before the cast to a byte.
  letter_count = static_cast<std::uint8_t>(std::min<std::size_t>(letters->size(), LETTER_COUNT_CAP));
}

// A letter with a known number is replaced where it stands. A new one goes to the front, and in a
// full list the last one is dropped first to make room. Returns the new count.
std::uint8_t Messenger::put_letter(const Letter& letter) {
  if (!letters) letters.emplace();
  const auto held = std::ranges::find(*letters, letter.number, &Letter::number);
  if (held != letters->end()) {
    (*letters)[static_cast<std::size_t>(held - letters->begin())] = letter;
  } else {
    std::vector<Letter>& list = letters->edit();
    if (list.size() >= LETTER_COUNT_CAP) list.pop_back();
    list.insert(list.begin(), letter);
  }
  recount_letters();
  return letter_count;
}

bool Messenger::remove_letter(std::uint16_t number) {
  if (!letters) return false;
  const auto held = std::ranges::find(*letters, number, &Letter::number);
  if (held == letters->end()) return false;
  std::erase_if(letters->edit(), [number](const Letter& letter) { return letter.number == number; });
  recount_letters();
  return true;
}

void Messenger::mark_read(std::uint16_t number) {
  if (!letters) return;
  const auto found = std::ranges::find(*letters, number, &Letter::number);
  // A letter already marked as read is not written again.
  if (found != letters->end() && !found->read) (*letters)[static_cast<std::size_t>(found - letters->begin())].read = true;
}

std::optional<Friend> Messenger::find_friend(std::string_view name) const {
  if (!friends) return std::nullopt;
  const auto found = std::ranges::find_if(*friends, named(name));
  if (found == friends->end()) return std::nullopt;
  return *found;
}

// A friend already listed is replaced even when the list is full; only a new name is then refused,
// with false.
bool Messenger::put_friend(const Friend& entry) {
  if (!friends) friends.emplace();
  const auto found = std::ranges::find_if(*friends, named(entry.name));
  if (found != friends->end()) {
    (*friends)[static_cast<std::size_t>(found - friends->begin())] = entry;
  } else if (friends->size() < FRIEND_LIST_CAP) {
    friends->push_back(entry);
  } else {
    return false;
  }
  return true;
}

bool Messenger::remove_friend(std::string_view name) {
  if (!friends || std::ranges::none_of(*friends, named(name))) return false;
  return std::erase_if(friends->edit(), named(name)) > 0;
}

bool Messenger::set_friend_status(std::string_view name, std::uint8_t server) {
  if (!friends) return false;
  const auto found = std::ranges::find_if(*friends, named(name));
  if (found == friends->end()) return false;
  const bool online = server != OFFLINE_SERVER;
  // Returns true only for a visible change, such as going online or moving from server 2 to 3. For
  // a friend who stays offline the server number does not count: a different stored value is still
  // overwritten below, but the result is false.
  const bool unchanged = online ? found->online && found->server == server : !found->online;
  if (found->online != online || found->server != server) {
    Friend& held = (*friends)[static_cast<std::size_t>(found - friends->begin())];
    held.online = online;
    held.server = server;
  }
  return !unchanged;
}

}  // namespace ovrid_client::world
