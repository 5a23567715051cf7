/*
 * Gives the friends windows their view of the client state, the texts of letters and the checks
 * behind their buttons. The view borrows from the snapshot, while the text checks rest on the
 * protocol's own rules for names, titles and bodies.
 */
#include "friends/dialog.hpp"

#include <algorithm>

#include "ovrid_client/proto/text.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::friends {
namespace {

namespace proto = ovrid_client::proto;

// The start of the last whole character of a non-empty text.
std::size_t last_character(std::string_view text) {
  // On an empty text this subtraction would wrap around, so the caller tests for that first.
  std::size_t at = text.size() - 1;
  while (at > 0 && !text::is_char_boundary(text, at)) --at;
  return at;
}

}  // namespace

MailView MailView::of(const ovrid_client::client::ClientState& snapshot) {
  // Stores the addresses of both lists, so the view must not outlive the snapshot.
  return {&snapshot.friends, &snapshot.letters, snapshot.letter_count, snapshot.friend_list_byte};
}

const ovrid_client::world::Letter* MailView::letter(std::uint16_t id) const {
  if (letters == nullptr || !*letters) return nullptr;
  const auto found = std::ranges::find(**letters, id, &ovrid_client::world::Letter::number);
  // The pointer leads into the list itself and is valid only as long as that list.
  return found == (*letters)->end() ? nullptr : &*found;
}

bool MailView::has_friend(std::string_view name) const {
  if (friends == nullptr || !*friends) return false;
  return std::ranges::any_of(**friends, [name](const auto& f) { return f.name == name; });
}

std::string reply_subject(std::string_view subject) {
  // The test is case-sensitive: "re: hi" becomes "Re: re: hi".
  std::string reply = subject.starts_with("Re:") ? std::string(subject) : "Re: " + std::string(subject);
  while (!reply.empty() && !proto::check_letter_title(reply)) reply.erase(last_character(reply));
  return reply;
}

std::string_view letter_date(const ovrid_client::world::Letter& letter) { return letter.header_texts[0]; }
std::string_view letter_time(const ovrid_client::world::Letter& letter) { return letter.header_texts[1]; }

std::string letter_line(const ovrid_client::world::Letter& letter) {
  return letter.sender + "  " + std::string(letter_date(letter)) + " " + std::string(letter_time(letter));
}

bool can_send(const WriteLetter& letter, std::uint32_t own_zen) {
  // Exactly 1000 zen is enough. Trimming serves the check only; the letter keeps the recipient as
  // typed.
  return !letter.sending && own_zen >= LETTER_POSTAGE &&
         proto::check_target_name(proto::trim_white_space(letter.recipient)).has_value() &&
         proto::check_letter_title(letter.subject).has_value() && proto::check_letter_body(letter.body).has_value();
}

bool can_add(const AddFriend& add) { return proto::check_target_name(proto::trim_white_space(add.name)).has_value(); }

}  // namespace ovrid_gui::friends
