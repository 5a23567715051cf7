#pragma once
// The four invitations from other players: an ordinary window under the top edge that leaves the
// game usable, with the inviter's name and "接受" / "拒绝".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vocab/user_action.hpp"
#include "modals/modal.hpp"

namespace ovrid_gui::modals {

enum class InviteKind : std::uint8_t { Trade, Guild, Party, Friend };

struct InviteText {
  const char* window_id;
  std::string_view title;
  std::string_view second_line;
};

inline constexpr std::array<InviteText, 4> INVITE_TEXTS{{
    {"trade-invite", "交易请求", "请求和你交易"},
    {"guild-invite", "入盟申请", "申请加入你的战盟"},
    {"party-invite", "组队邀请", "邀请你加入队伍"},
    {"friend-invite", "好友邀请", "向您提出了好友邀请"},
}};

[[nodiscard]] constexpr const InviteText& invite_text(InviteKind kind) {
  return INVITE_TEXTS[static_cast<std::size_t>(kind)];
}

// The answer to the kind's invitation as the action that carries it.
[[nodiscard]] vocab::UserAction invite_action(InviteKind kind, bool accept);

inline constexpr float INVITE_WIDTH = 240;
inline constexpr float INVITE_TOP_OFFSET = 48;

// Shows the invitation of the kind; Confirmed is accept, Cancelled refuse, None no click.
[[nodiscard]] ModalAnswer invite_window(const char* kind_id, std::string_view title, std::string_view inviter,
                                        std::string_view second_line);
[[nodiscard]] ModalAnswer invite_window(InviteKind kind, std::string_view inviter);

// The invitation while one is pending, not suppressed and not the one last answered; an answer
// remembers its inviter, so the same request is asked once.
[[nodiscard]] ModalAnswer show_invite(const std::optional<std::string>& pending, std::optional<std::string>& remembered,
                                      bool suppress, InviteKind kind);

void invite_body(std::string_view inviter, std::string_view second_line, ModalAnswer& answer);
void invite_lines(std::string_view inviter, std::string_view second_line);
void invite_buttons(ModalAnswer& answer);

}  // namespace ovrid_gui::modals
