// The players' modes: the player menu and a trade with Aria, her party invitation and the party
// panel, her friendship with the friend list and a letter read; the guild master's question, a
// guild founded with its form, its member list and Aria's request to join.

#include <X11/keysym.h>

#include <algorithm>

#include "modes.hpp"

namespace world_probe {
namespace {

using ovrid_gui::world::ScreenLayout;

constexpr std::array<int, 2> ARIA{128, 125};
constexpr std::array<int, 2> GUILD_MASTER{133, 124};
constexpr float MENU_ROW_WIDTH = 104, MENU_ROW_HEIGHT = 22, MENU_OFFSET = 8;
constexpr Rgb MENU_FILL = rgb_of(0xFF16141C);
// The mark editor: its checkerboard's squares, its cells, and the red its brush starts with.
constexpr std::array<Rgb, 2> GRID_SQUARES{{rgb_of(0xFF3A3A3A), rgb_of(0xFF4A4A4A)}};
constexpr float MARK_CELL = 22;
constexpr Rgb MARK_RED{0xFF, 0x00, 0x00};
// The cross painted into the mark: column 3 and row 3, cells 1 to 6.
constexpr int CROSS_AT = 3, CROSS_FROM = 1, CROSS_TO = 6;

// The invitations stand under the screen's top edge, in its middle.
Rect invitation_area(const Frame& frame) {
  const Rect a = frame.area();
  return {a.width() / 2 - 140, 48, a.width() / 2 + 140, 208};
}

Rect middle_area(const Frame& frame) {
  const Rect a = frame.area();
  return {a.width() / 2 - 220, a.height() / 2 - 220, a.width() / 2 + 220, a.height() / 2 + 220};
}

// The mark editor's grid: the rows and columns of the middle that are mostly its checkerboard (the
// dimmed ground round the form may hold a pixel of its greys, not a row of them).
std::optional<Rect> mark_grid(const Frame& frame) {
  const Rect m = middle_area(frame);
  const auto square = [&](float x, float y) { return std::ranges::find(GRID_SQUARES, frame.at(x, y)) != GRID_SQUARES.end(); };
  const float least = MARK_CELL * 5;
  std::optional<Rect> grid;
  for (float y = m.top; y < m.bottom; ++y) {
    float count = 0;
    for (float x = m.left; x < m.right; ++x) count += square(x, y) ? 1 : 0;
    if (count < least) continue;
    if (!grid) grid = Rect{m.right, y, m.left, y};
    grid->bottom = y + 1;
  }
  if (!grid) return std::nullopt;
  for (float x = m.left; x < m.right; ++x) {
    float count = 0;
    for (float y = grid->top; y < grid->bottom; ++y) count += square(x, y) ? 1 : 0;
    if (count < least) continue;
    grid->left = std::min(grid->left, x);
    grid->right = std::max(grid->right, x + 1);
  }
  return grid->width() >= MARK_CELL * 7 ? grid : std::nullopt;
}

bool red_in(const Frame& frame, const Rect& rect, double share) {
  return share_of(frame, rect, [](Rgb c) { return c == MARK_RED; }) > share;
}

// A cross painted into the form's mark with the brush it opens with, one click a cell.
bool paint_cross(Probe& probe) {
  const auto grid = mark_grid(probe.frame());
  if (!grid) return false;
  const auto centre = [&](int column, int row) {
    return Point{grid->left + MARK_CELL * static_cast<float>(column) + MARK_CELL / 2,
                 grid->top + MARK_CELL * static_cast<float>(row) + MARK_CELL / 2};
  };
  for (int i = CROSS_FROM; i <= CROSS_TO; ++i) {
    probe.click(centre(CROSS_AT, i));
    if (i != CROSS_AT) probe.click(centre(i, CROSS_AT));
  }
  // Eleven of the sixty-four cells, less the grid's lines.
  return probe.wait_for("the mark painted", [&](const Frame& f) { return red_in(f, *grid, 0.12); });
}

// An invitation shows; its first button accepts.
bool accept_invitation(Probe& probe, const std::string& shot, std::string_view answered) {
  if (!probe.wait_for("the invitation", [](const Frame& f) { return find_button(f, invitation_area(f)).has_value(); }) ||
      !probe.save(shot)) {
    return false;
  }
  probe.click(*find_button(probe.frame(), invitation_area(probe.frame())));
  const std::string line{answered};
  return probe.wait_for_log(line.c_str(), {line}) &&
         probe.wait_for("the invitation gone", [](const Frame& f) { return !find_button(f, invitation_area(f)); });
}

bool social_panel(Probe& probe, KeySym key, const Open& open, ovrid_gui::world::PanelRect ScreenLayout::*panel) {
  return probe.key_until("a social panel", key, [&](const Frame& f) { return panel_shown(f, open, panel); });
}

bool close_social_panel(Probe& probe, KeySym key, const Open& open, ovrid_gui::world::PanelRect ScreenLayout::*panel) {
  return probe.key_until("a social panel closed", key, [&](const Frame& f) { return !panel_shown(f, open, panel); });
}

}  // namespace

bool social_mode(Probe& probe) {
  // A click on Aria opens the player menu beside the pointer: her name, then trade, party,
  // whisper and befriend.
  const Point aria = npc_figure(probe.frame(), ARIA[0], ARIA[1]);
  const Rect menu{aria[0] + MENU_OFFSET, aria[1], aria[0] + MENU_OFFSET + MENU_ROW_WIDTH, aria[1] + 5 * MENU_ROW_HEIGHT};
  probe.click(aria);
  if (!probe.wait_for("the player menu",
                      [&](const Frame& f) { return share_of(f, menu, [](Rgb c) { return c == MENU_FILL; }) > 0.4; }) ||
      !probe.save("player-menu.png")) {
    return false;
  }
  probe.click({(menu.left + menu.right) / 2, menu.top + MENU_ROW_HEIGHT * 1.5f});
  const auto trade_shown = [](const Frame& f) {
    return panel_shown(f, {.inventory = true, .trade = true}, &ScreenLayout::npc_window);
  };
  if (!probe.wait_for_log("the trade", {"got C3 36", "sent trade opened with Aria"}) ||
      !probe.wait_for("the trade window", trade_shown) || !probe.save("trade-with-aria.png")) {
    return false;
  }
  if (!probe.key_until("the trade's end", XK_Escape, [&](const Frame& f) { return !trade_shown(f); }) ||
      !probe.wait_for_log("the trade's end", {"got C3 3d", "sent trade ended"}) ||
      !probe.key_until("the bag closed", XK_Escape, [](const Frame& f) { return world_shown(f) && !inventory_shown(f); })) {
    return false;
  }

  // Aria's party: her invitation, then the party panel.
  if (!say(probe, "/invite") ||
      !accept_invitation(probe, "party-invitation.png", "sent party list [Aria, Hero]")) {
    return false;
  }
  const Open party{.party = true};
  if (!social_panel(probe, XK_p, party, &ScreenLayout::party) || !wait_until_still(probe, "the party panel", layout(probe.frame(), party).party.rect) ||
      !probe.save("party.png") || !close_social_panel(probe, XK_p, party, &ScreenLayout::party)) {
    return false;
  }

  // Her friendship, the friend list, and her welcome letter read from the mail tab.
  if (!say(probe, "/friend") || !accept_invitation(probe, "friend-invitation.png", "sent friend list of 1")) return false;
  const Open friends{.friends = true};
  if (!social_panel(probe, XK_f, friends, &ScreenLayout::friends) ||
      !wait_until_still(probe, "the friend list", layout(probe.frame(), friends).friends.rect) || !probe.save("friends.png")) {
    return false;
  }
  const Rect panel = layout(probe.frame(), friends).friends.rect;
  const float tab_width = (panel.width() - 16) / 2;
  probe.click({panel.left + 8 + tab_width * 1.5f, panel.top + 50});
  if (!probe.wait_for_log("the letter list", {"got C1 c9", "sent letter 1 received"}) ||
      !wait_until_still(probe, "the letter list", panel) || !probe.save("mail.png")) {
    return false;
  }
  // The first letter marked, then "阅读".
  probe.click({panel.left + 60, panel.top + 96});
  const float button_width = (panel.width() - 56) / 3;
  probe.click({panel.left + 40 + button_width * 1.5f + 4, panel.bottom - 20});
  if (!probe.wait_for_log("the letter read", {"got C1 c7", "sent letter 1 content"}) ||
      !probe.wait_for("the letter", [](const Frame& f) { return find_button(f, middle_area(f)).has_value(); }) ||
      !probe.save("letter.png")) {
    return false;
  }
  return probe.key_until("the letter closed", XK_Escape, [](const Frame& f) { return !find_button(f, middle_area(f)); }) &&
         close_social_panel(probe, XK_f, friends, &ScreenLayout::friends);
}

bool guild_mode(Probe& probe) {
  probe.click(npc_figure(probe.frame(), GUILD_MASTER[0], GUILD_MASTER[1]));
  if (!probe.wait_for_log("the guild master's question", {"sent guild master question"}) ||
      !probe.wait_for("the question", [](const Frame& f) { return find_buttons(f, middle_area(f)).size() >= 2; }) ||
      !wait_until_still(probe, "the walk to the guild master") || !probe.save("guild-master-question.png")) {
    return false;
  }
  probe.click(find_buttons(probe.frame(), middle_area(probe.frame())).front());
  // The form's mark editor tells it from the question, whose buttons may still stand for a frame.
  if (!probe.wait_for_log("the founding form", {"got C1 54 01", "sent guild create refused"}) ||
      !probe.wait_for("the founding form",
                      [](const Frame& f) { return find_buttons(f, middle_area(f)).size() >= 2 && mark_grid(f).has_value(); }) ||
      !probe.save("guild-create.png")) {
    return false;
  }
  probe.type("晨星");
  if (!paint_cross(probe) || !probe.save("guild-create-named.png")) return false;
  if (!probe.key_until("the form sent", XK_Return, [&](const Frame&) { return probe.log().has({"got C1 55"}); }) ||
      !probe.wait_for_log("the guild founded", {"got C1 55", "sent guild create ended"}) ||
      !probe.wait_for("the form closed", [](const Frame& f) { return find_buttons(f, middle_area(f)).empty(); })) {
    return false;
  }
  const Open guild{.guild = true};
  if (!social_panel(probe, XK_g, guild, &ScreenLayout::guild) ||
      !probe.wait_for_log("the members", {"got C1 52", "sent guild members of"}) ||
      !wait_until_still(probe, "the member list", layout(probe.frame(), guild).guild.rect) || !probe.save("guild.png")) {
    return false;
  }
  // The mark the form sent comes back with the guild's record and stands in the panel's head.
  const Rect panel = layout(probe.frame(), guild).guild.rect;
  const Rect head{panel.left, panel.top + 30, panel.left + panel.width() / 2, panel.top + 110};
  if (!probe.wait_for("the guild's mark in its panel", [&](const Frame& f) { return red_in(f, head, 0.01); })) {
    return false;
  }
  if (!close_social_panel(probe, XK_g, guild, &ScreenLayout::guild) || !say(probe, "/join") ||
      !accept_invitation(probe, "guild-invitation.png", "got C1 51 01")) {
    return false;
  }
  return social_panel(probe, XK_g, guild, &ScreenLayout::guild) &&
         wait_until_still(probe, "the member list with Aria", layout(probe.frame(), guild).guild.rect) &&
         probe.save("guild-with-aria.png") && close_social_panel(probe, XK_g, guild, &ScreenLayout::guild);
}

}  // namespace world_probe
