/*
 * Computes the button rectangles of the side panels and decides which user action, if any, a click
 * yields. The rectangles derive from the panel's or row's edges alone, so painter and click code
 * get the same result from the same input. The action functions read the mix state and return
 * nothing when the button may not act, which lets a caller use the empty result to leave out the
 * click area.
 */
#include "world/buttons/panel_buttons.hpp"

#include "ovrid_client/world/view_records.hpp"

namespace ovrid_gui::world::buttons {

using paint::Rect;

namespace {
constexpr float BUTTON_HEIGHT = 24;
// The bottom row: from 32 to 8 points above the panel's bottom, right of the close box.
Rect bottom_row(const Rect& p, float left, float right) { return {left, p.bottom - 32, right, p.bottom - 8}; }
// The 56 points are 40 on the left for the close box, an 8-point gap and an 8-point right margin.
// A panel 240 wide gives halves of 92, at 40 to 132 and 140 to 232.
float half_width(const Rect& p) { return (p.width() - 56) / 2; }
}  // namespace

Rect close_box(const Rect& p) { return bottom_row(p, p.left + 8, p.left + 32); }

std::array<Rect, 2> bottom_pair(const Rect& p) {
  const float w = half_width(p);
  return {bottom_row(p, p.left + 40, p.left + 40 + w), bottom_row(p, p.right - 8 - w, p.right - 8)};
}

std::array<Rect, 2> friends_tab_rects(const Rect& p) {
  const float w = (p.width() - 16) / 2;
  const float top = p.top + 38;
  return {Rect{p.left + 8, top, p.left + 8 + w, top + BUTTON_HEIGHT},
          Rect{p.left + 8 + w, top, p.left + 8 + 2 * w, top + BUTTON_HEIGHT}};
}

std::array<Rect, 3> friends_button_rects(const Rect& p) {
  // Here the 56 are 40 on the left, two gaps of 4 and 8 on the right; at a width of 240 each
  // button is about 61.3 wide and the last ends at 232.
  const float w = (p.width() - 56) / 3;
  std::array<Rect, 3> rects;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const float left = p.left + 40 + static_cast<float>(i) * (w + 4);
    rects[i] = bottom_row(p, left, left + w);
  }
  return rects;
}

Rect guild_leave_rect(const Rect& p) { return bottom_row(p, p.right - 104, p.right - 8); }

Rect party_button_rect(const Rect& row) { return {row.right - 24, row.top + 4, row.right - 4, row.top + 24}; }

Rect restore_rect(const Rect& p) { return {p.right - 80, p.top + 70, p.right - 8, p.top + 98}; }
Rect revive_rect(const Rect& p) { return {p.left + 8, p.top + 338, p.left + 232, p.top + 366}; }
Rect npc_box_button_rect(const Rect& p) { return {p.left + 8, p.top + 226, p.left + 232, p.top + 254}; }

FriendsButton friends_button(bool mail_tab, std::size_t index) {
  // Relies on the order of the enum: the friends tab maps 0 to 2 onto its first three values, the
  // mail tab onto 2 to 4, so WriteLetter belongs to both. Reordering the enum changes what the
  // buttons do.
  return static_cast<FriendsButton>(index + (mail_tab ? 2 : 0));
}

std::string trade_zen_start(std::uint32_t offered) { return offered == 0 ? std::string{} : std::to_string(offered); }

std::optional<vocab::UserAction> trade_ok_action(const mix::MixState& mix, bool own_confirmed) {
  if (!mix.trade_confirm) return std::nullopt;
  // The button is a toggle: it sends the opposite of the current confirmation.
  return vocab::UserAction{vocab::action::TradeOk{!own_confirmed}};
}

std::string_view party_button_tip(bool own_row) { return own_row ? "退出队伍" : "请出队伍"; }

bool guild_leave_shown(std::uint8_t guild_status) { return guild_status != ovrid_client::world::NO_GUILD; }

bool restore_offered(const mix::MixState& mix, std::uint32_t zen) {
  return mix.merle && mix.merle->life != FULL_MERLE_LIFE && zen >= mix.merle->cost;
}

std::optional<vocab::UserAction> revive_action(const mix::MixState& mix) {
  // Only 0 and 1 are revivable values, giving mix numbers 13 and 14.
  if (mix.revive > 1 || mix.revive_button != mix::ButtonState::Ready) return std::nullopt;
  return vocab::UserAction{vocab::action::RevivePet{static_cast<std::uint8_t>(mix.revive + REVIVE_MIX_BASE)}};
}

std::optional<vocab::UserAction> npc_box_action(const mix::MixState& mix, std::uint8_t harmony_kind) {
  // A kind other than GOBLIN_BOX is an offset, so kind 1 sends mix 34; the goblin's number comes
  // from the evaluated mix instead and needs a match.
  if (harmony_kind != GOBLIN_BOX) {
    if (mix.gem_button != mix::ButtonState::Ready) return std::nullopt;
    return vocab::UserAction{vocab::action::ChaosMix{static_cast<std::uint8_t>(harmony_kind + HARMONY_MIX_BASE)}};
  }
  if (mix.goblin.status == mix::MixStatus::NoMatch || mix.goblin_button != mix::ButtonState::Ready) {
    return std::nullopt;
  }
  return vocab::UserAction{vocab::action::ChaosMix{mix.goblin.mix_number}};
}

}  // namespace ovrid_gui::world::buttons
