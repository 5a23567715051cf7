/*
 * Decides, without drawing, what the select screen allows and what its windows send. Choices are
 * held as names, not pointers or indices, and looked up again on use, so they still fit after the
 * list is reordered. In a frame, forget_vanished_names comes before screen_flags, whose result
 * feeds button_row and status_line. The two submit functions set a window's busy flag when they
 * give a request.
 */
#include "select/select_rules.hpp"

#include <algorithm>

#include "ovrid_client/client/name_rules.hpp"
#include "select/texts.hpp"

namespace ovrid_gui::select {
namespace {

constexpr std::string_view choose_first = "先点击选择一个角色";
constexpr std::string_view name_taken = "这个名字已经有人用了";

bool lists_name(std::span<const CharacterEntry> entries, std::string_view name) {
  return find_card(entries, name) != nullptr;
}

}  // namespace

void open_create_window(SelectScreen& screen) {
  screen.notice.reset();
  screen.window = CreateWindow{};
}

void open_delete_window(SelectScreen& screen, std::string name) {
  screen.notice.reset();
  DeleteWindow window;
  // The input holds the character's name, which submit_delete later sends in its request.
  window.input = std::move(name);
  screen.window = std::move(window);
}

void forget_vanished_names(std::span<const CharacterEntry> list, std::span<const CharacterEntry> cards,
                           std::optional<std::string>& entering_name, SelectScreen& screen) {
  if (entering_name && !lists_name(list, *entering_name)) entering_name.reset();
  if (screen.chosen_name && !lists_name(cards, *screen.chosen_name)) screen.chosen_name.reset();
}

ScreenFlags screen_flags(std::span<const CharacterEntry> list, std::size_t card_count,
                         const std::optional<std::string>& entering_name, const SelectScreen& screen) {
  ScreenFlags flags;
  flags.entering = entering_name && lists_name(list, *entering_name);
  // Order matters: interactive needs entering, and can_create needs interactive.
  flags.interactive = std::holds_alternative<std::monostate>(screen.window) && !flags.entering;
  flags.can_create = flags.interactive && card_count < MAX_CARDS;
  return flags;
}

const CharacterEntry* find_card(std::span<const CharacterEntry> cards, std::string_view name) {
  const auto found = std::ranges::find(cards, name, &CharacterEntry::name);
  // Points into the caller's storage, so it must not outlive the entries; the first of equal names
  // wins.
  return found == cards.end() ? nullptr : &*found;
}

std::array<ButtonState, 4> button_row(const ScreenFlags& flags, std::span<const CharacterEntry> cards,
                                      const SelectScreen& screen) {
  const CharacterEntry* chosen = screen.chosen_name ? find_card(cards, *screen.chosen_name) : nullptr;
  const bool no_window = std::holds_alternative<std::monostate>(screen.window);

  ButtonState create{"创建角色", 0, flags.can_create, std::nullopt};
  // The text states the 5 itself, so it has to change together with MAX_CARDS.
  if (!create.enabled && cards.size() >= MAX_CARDS) create.disabled_hover = "角色已满（最多 5 个）";

  // Back asks only that no window is open, so it stays enabled while a character is entering.
  ButtonState back{"返回", 0, no_window, std::nullopt};

  ButtonState enter{"进入游戏", 0, flags.interactive && chosen, std::nullopt};
  if (!enter.enabled && !chosen) enter.disabled_hover = std::string(choose_first);

  // Level 219 can still be deleted, 220 cannot.
  const bool too_high = chosen && chosen->level >= DELETE_LEVEL_LIMIT;
  ButtonState remove{"删除角色", 0, flags.interactive && chosen && !too_high, std::nullopt};
  if (!remove.enabled) {
    if (too_high) {
      remove.disabled_hover = std::to_string(DELETE_LEVEL_LIMIT) + "级以上的角色不能删除";
    } else if (!chosen) {
      remove.disabled_hover = std::string(choose_first);
    }
  }
  return {std::move(create), std::move(back), std::move(enter), std::move(remove)};
}

std::array<std::array<float, 2>, 4> row_button_corners(const Rect& screen) {
  const float top = screen.bottom - 76;
  // Each pair is 110 apart, 100 for the button and 10 between. On a screen from 0 to 800 the left
  // edges are 16, 126, 574 and 684, leaving 16 at both sides.
  return {{{screen.left + 16, top}, {screen.left + 126, top}, {screen.right - 226, top}, {screen.right - 116, top}}};
}

std::optional<std::string> arrow_choice(std::span<const CharacterEntry> cards, const std::optional<std::string>& chosen,
                                        bool back, bool forward) {
  if (cards.empty() || (!back && !forward)) return chosen;
  const auto found = chosen ? std::ranges::find(cards, *chosen, &CharacterEntry::name) : cards.end();
  // With no valid choice either key picks the first card.
  if (found == cards.end()) return cards.front().name;
  auto index = static_cast<std::size_t>(found - cards.begin());
  if (back) {
    // The choice stops at the ends instead of going round; the test for 0 keeps the unsigned index
    // from wrapping.
    index = index == 0 ? 0 : index - 1;
  } else {
    index = std::min(index + 1, cards.size() - 1);
  }
  return cards[index].name;
}

StatusLine status_line(const ScreenFlags& flags, const std::optional<std::string>& entering_name,
                       const SelectScreen& screen) {
  // Reading *entering_name relies on flags having come from screen_flags with the same name, which
  // sets entering only if there is one.
  if (flags.entering) return {"正在进入 " + *entering_name + "…", StatusTone::Entering};
  if (screen.notice) return {"进入失败：" + *screen.notice, StatusTone::Failure};
  return {"欢迎来到青岚幻纪！", StatusTone::Welcome};
}

std::optional<vocab::action::CreateCharacter> submit_create(CreateWindow& window, std::span<const CharacterEntry> cards) {
  std::string name(ovrid_client::client::trim_white_space(window.input));
  // The duplicate check comes first, so a taken name is reported as taken even if it also breaks a
  // name rule. The trimmed name is checked and sent; window.input stays as typed.
  if (lists_name(cards, name)) {
    window.error = std::string(name_taken);
    return std::nullopt;
  }
  if (auto checked = ovrid_client::client::check_character_name(name); !checked) {
    window.error = name_error_text(checked.error());
    return std::nullopt;
  }
  window.busy = true;
  window.error.reset();
  return vocab::action::CreateCharacter{std::move(name), window.class_index};
}

bool deletable(const CharacterEntry* target) { return target && target->level < DELETE_LEVEL_LIMIT; }

std::optional<vocab::action::DeleteCharacter> submit_delete(DeleteWindow& window, const CharacterEntry* target) {
  // A busy window gives no second request, and a null target counts as not deletable.
  if (window.busy || !deletable(target)) return std::nullopt;
  window.busy = true;
  window.error.reset();
  return vocab::action::DeleteCharacter{window.input};
}

}  // namespace ovrid_gui::select
