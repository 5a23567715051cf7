#pragma once
// The friends panel's four modal windows: add a friend, delete one, read a letter, write one.

#include <cstdint>

#include "friends/dialog.hpp"
#include "input/frame_input.hpp"
#include "modals/modal.hpp"

namespace ovrid_gui::friends {

inline constexpr const char* ADD_FRIEND_ID = "##friends-add";
inline constexpr const char* DELETE_FRIEND_ID = "##friends-delete";
inline constexpr const char* READ_LETTER_ID = "##friends-read";
inline constexpr const char* WRITE_LETTER_ID = "##friends-write";

// Shows the window the dialog names (none: every one taken down); its answer after the close test.
[[nodiscard]] FriendsAnswer show_dialog(FriendsDialog* dialog, const MailView& mail, std::uint32_t own_zen,
                                        input::FrameInput& keys);
// A body's own answer wins; else the close test gives Close.
[[nodiscard]] FriendsAnswer dialog_outcome(const modals::ModalResponse& response, FriendsAnswer body);

[[nodiscard]] FriendsAnswer add_friend_body(AddFriend& add);
[[nodiscard]] FriendsAnswer delete_friend_body(const DeleteFriend& remove);
[[nodiscard]] FriendsAnswer read_letter_body(const ReadLetter& read, const MailView& mail);
[[nodiscard]] FriendsAnswer write_letter_body(WriteLetter& letter, std::uint32_t own_zen);

// The GBK byte count over its limit, red when over it.
void byte_counter(std::size_t count, std::size_t limit);

}  // namespace ovrid_gui::friends
