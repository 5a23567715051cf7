/*
 * Builds the text of three item-box windows and paints them. Each paint function turns its view
 * into status lines, a button label and help lines, then passes them to paint_box_panel() with the
 * offsets of its window. The status functions test their cases in order of priority: a finished
 * outcome, then contents that can be used, then contents that cannot, then the prompt for an empty
 * box. The button rect functions repeat the painted positions for use outside.
 */
#include "panels/item_panels/npc_box_panels.hpp"

#include <algorithm>
#include <array>

#include "mix/recipes.hpp"
#include "panels/panel_items.hpp"

namespace ovrid_gui::panels::item_panels {
namespace {

using mix::ButtonState;
using paint::Rect;

// Lines carry their colours as plain words; paint::abgr() converts them only when they are drawn.
constexpr std::uint32_t MAKES = 0xff60d8ff;
constexpr std::uint32_t FIGURE = 0xffece6e6;
constexpr std::uint32_t REFUSED = 0xff6070f0;
constexpr std::uint32_t HINT = 0xffa0969a;
constexpr std::uint32_t HEADING = 0xff30c8f0;
constexpr std::string_view NO_FIGURE = "—";
constexpr std::string_view TAKE_OUT = "取出物品，关闭窗口后";

// The wording of one gem window. The verb is also joined into longer texts, such as "已" + verb on
// the button and verb + "成功：" in the status, so it must read well in them.
struct GemHouse {
  std::string_view title, npc, verb, prompt, refusal, failure;
  std::array<std::string_view, 3> help;
};

// The index is the window's kind. gem_result_name() and gem_status() test the same numbers, so
// reordering the rows means changing both.
constexpr std::array<GemHouse, 3> GEM_HOUSES{{
    {"提炼所", "格温朵琳", "提炼", "放入一块再生原石", "只能放一块再生原石", "提炼失败，原石消失了",
     {"再生原石 → 再生宝石", "失败时原石消失，不收金币", "格温朵琳：银穗平原，9~21点，周一休息"}},
    {"进化所", "贝尔顿", "冶炼", "放入一件 +4 以上的装备", "只能放一件未强化的 +4 装备", "冶炼失败，装备消失了",
     {"+4~+6 得初级，+7 以上得高级", "失败时装备消失，不收金币", "贝尔顿：雾语森林，9~21点，周一休息"}},
    {"还原所", "科尔文", "还原", "放入一件有强化属性的物品", "只能放一件有强化属性的物品", "还原失败",
     {"去掉强化属性，物品保留", "必定成功，按强化等级收金币", "科尔文：地下城，9~21点，周一休息"}},
}};

constexpr std::array<std::string_view, 6> GOBLIN_HELP{
    "赛伦武器：+4追4装备 + 赛伦之石", "1代翅膀：+4追4赛伦武器 + 赛伦之石", "2代翅膀：1代翅膀 + 塔恩之羽 + 赛伦之石",
    "+10~+13：+9~+12物品 + 赛伦之石", "　　　　 + 祝福、灵魂宝石各 1~4 颗",  "门票：同级的两件 + 赛伦之石",
};
constexpr std::array<std::string_view, 3> TRAINER_HELP{
    "伯劳之爪：+1兽之灵魂 + 祝福、灵魂各2", "影鬃马之角：+0兽之灵魂 + 祝福、灵魂各5", "　　都要赛伦之石、创造宝石各1"};
// Indexed by view.mix.revive, so the order must follow the numbers used there.
constexpr std::array<std::string_view, 2> REVIVE_NAMES{"影鬃马之角", "伯劳之爪"};
constexpr std::uint32_t REVIVE_RATE = 60;

// A kind past the end gets the last row: 7 reads row 2.
const GemHouse& house(std::uint8_t kind) { return GEM_HOUSES[std::min<std::size_t>(kind, GEM_HOUSES.size() - 1)]; }

std::string cat(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

std::string cost_text(std::uint32_t cost) { return fmt_digit_groups(cost); }

// A missing cost shows a dash in the normal colour. With 500 zen, a cost of 500 is still normal
// and 501 turns to the refused colour.
BoxLine zen_line(std::string_view label, std::optional<std::uint32_t> cost, std::uint32_t zen) {
  if (!cost) return {cat(label, NO_FIGURE), FIGURE};
  return {cat(label, cost_text(*cost)), *cost > zen ? REFUSED : FIGURE};
}

std::string labelled(ButtonState state, std::string_view verb, std::string_view working, std::string_view done) {
  switch (state) {
    case ButtonState::Working: return std::string(working);
    case ButtonState::Done: return std::string(done);
    // Every other state shows the plain verb, so the label does not tell whether the button is
    // enabled; the callers test for Ready themselves.
    default: return std::string(verb);
  }
}

std::string gem_result_name(std::uint8_t kind, std::span<const ItemRecord> items) {
  if (kind == 0) return "再生宝石";
  // The first item's level decides: 7 gives the higher gem, while 6 or an empty box gives the
  // lower one. The emptiness test must come first, as front() needs an item.
  if (kind == 1) return !items.empty() && items.front().level >= 7 ? "高级进化宝石" : "初级进化宝石";
  return "去掉强化属性";
}

void paint_lines(paint::Painter& painter, float x, float top, float pitch, std::span<const BoxLine> lines,
                 float size) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    painter.text({x, top + pitch * static_cast<float>(i)}, paint::LEFT_TOP, lines[i].text, paint::Font{size},
                 paint::abgr(lines[i].colour));
  }
}

// The size is deduced, so help tables of three and six lines share this one function.
template <std::size_t N>
std::vector<BoxLine> hints(const std::array<std::string_view, N>& texts) {
  std::vector<BoxLine> lines;
  for (std::string_view text : texts) lines.push_back({std::string(text), HINT});
  return lines;
}

// Frame, grid and items, status block, button and help lines: the shape all three windows share.
struct BoxPanel {
  // The paint functions fill these fields by position, as in {"合成", 38, 160, 226, 268}, so their
  // order matters.
  std::string_view title;
  float grid_top;  // from the panel's top
  float status_top;
  float button_top;
  float help_top;
};

void paint_box_panel(paint::Painter& painter, const Rect& panel, const BoxPanel& shape,
                     std::span<const PlacedItem> items, std::span<const BoxLine> status, const std::string& label,
                     bool enabled, std::span<const BoxLine> help, const ovrid_client::data::ItemAttrs& attrs,
                     Pointer pointer) {
  paint_panel_frame(painter, panel, shape.title, pointer);
  paint_item_grid(painter, panel.left + 8, panel.top + shape.grid_top, 8, 4);
  paint_items(painter, items, attrs);
  // Three lines at a pitch of 20 start 0, 20 and 40 points down, and the windows leave 66 points
  // between status and button. A fourth line would start at 60 and run into the button.
  paint_lines(painter, panel.left + 8, panel.top + shape.status_top, 20, status, 14);
  // With button_top 226 this equals box_button_rect(), and with 338 revive_button_rect(). Moving a
  // button means changing the offset and the matching function together.
  const Rect button{panel.left + 8, panel.top + shape.button_top, panel.left + 232, panel.top + shape.button_top + 28};
  paint_action_button(painter, button, label, enabled, pointer);
  paint_lines(painter, panel.left + 8, panel.top + shape.help_top, 18, help, 12);
}

}  // namespace

Rect box_button_rect(const Rect& panel) { return {panel.left + 8, panel.top + 226, panel.left + 232, panel.top + 254}; }
Rect revive_button_rect(const Rect& panel) {
  return {panel.left + 8, panel.top + 338, panel.left + 232, panel.top + 366};
}
// Measured from the panel's right edge, unlike the other two. The painter calls this function too,
// so the drawn button and the returned rect stay equal.
Rect restore_button_rect(const Rect& panel) {
  return {panel.right - 80, panel.top + 70, panel.right - 8, panel.top + 98};
}

std::string goblin_button_label(ButtonState state) { return labelled(state, "合成", "合成中…", "已合成"); }
std::string revive_button_label(ButtonState state) { return labelled(state, "复活", "复活中…", "已复活"); }
std::string gem_button_label(std::uint8_t kind, ButtonState state) {
  const std::string_view verb = house(kind).verb;
  // The views passed here point into temporary strings that live until the end of the statement;
  // labelled() copies the chosen one into its result before then.
  return labelled(state, verb, cat(verb, "中…"), cat("已", verb));
}

std::string_view gem_title(std::uint8_t kind) { return house(kind).title; }

std::vector<BoxLine> goblin_status(const GoblinView& view) {
  // An outcome hides the match, so a finished mix is reported whatever the box now holds.
  if (view.outcome) {
    return {view.outcome->made ? BoxLine{cat("合成成功：", view.outcome->item_name), MAKES} : BoxLine{"合成失败", REFUSED},
            {std::string(TAKE_OUT), HINT},
            {"再找赛伦哥布林合成", HINT}};
  }
  const mix::MixMatch& match = view.mix.goblin;
  if (match.status != mix::MixStatus::NoMatch) {
    // Without a value table the recipe is still named, but a dash replaces the rate.
    const std::string rate =
        match.status == mix::MixStatus::NoValueTable ? std::string(NO_FIGURE) : std::to_string(match.rate) + "%";
    return {{cat("合成：", mix::result_name(match.formula, match.result_level)), MAKES},
            {cat("成功率：", rate), FIGURE},
            zen_line("需要金币：", view.mix.goblin_cost, view.zen)};
  }
  if (view.has_items) return {{"这些物品合成不了", REFUSED}};
  return {{"放入要合成的物品", HINT}};
}

std::vector<BoxLine> merle_lines(const std::optional<mix::MerleRestore>& merle, std::uint32_t zen) {
  // The heading is added before any return, so the result is never empty; paint_pet_revive()
  // relies on this when it takes front() and subspan(1).
  std::vector<BoxLine> lines{{"生命(耐久力)恢复", HEADING}};
  if (!merle) {
    lines.push_back({"左手没有佩带伯劳之爪", HINT});
    return lines;
  }
  lines.push_back({merle->level_known ? "伯劳 Lv" + std::to_string(merle->level) : "伯劳", FIGURE});
  lines.push_back({"生命 " + std::to_string(merle->life) + "/255", merle->life == 0 ? REFUSED : FIGURE});
  // A cost of 0 is shown as a dash and not compared with the zen.
  if (merle->cost == 0) {
    lines.push_back({cat("费用 ", NO_FIGURE), HINT});
  } else {
    lines.push_back({"费用 " + cost_text(merle->cost), merle->cost > zen ? REFUSED : FIGURE});
  }
  return lines;
}

// False without a pet, at the full life of 255, or when the cost exceeds the zen: life 200 and
// cost 300 need at least 300 zen. The optional is tested first because the other tests read
// through it.
bool restore_enabled(const std::optional<mix::MerleRestore>& merle, std::uint32_t zen) {
  return merle && merle->life < 255 && merle->cost <= zen;
}

std::vector<BoxLine> revive_status(const TrainerView& view) {
  // Failure is dealt with first, so the next branch can treat any outcome as a success.
  if (view.outcome && !view.outcome->made) return {{"复活失败", REFUSED}, {"关闭窗口后再找驯兽师复活", HINT}};
  if (view.outcome) {
    return {{cat("复活成功：", view.outcome->item_name), MAKES}, {std::string(TAKE_OUT), HINT}, {"再找驯兽师复活", HINT}};
  }
  // The range test also tells whether there is a match: 0 and 1 name a pet, and a larger value
  // falls through to the messages below.
  if (view.mix.revive < REVIVE_NAMES.size()) {
    return {{cat("复活：", REVIVE_NAMES[view.mix.revive]), MAKES},
            {"成功率：" + std::to_string(REVIVE_RATE) + "%", FIGURE},
            zen_line("需要金币：", view.mix.revive_cost, view.zen)};
  }
  if (view.has_items) return {{"这些物品复活不了", REFUSED}};
  return {{"放入兽之灵魂和宝石", HINT}};
}

std::vector<BoxLine> gem_status(const GemView& view) {
  const GemHouse& gem = house(view.kind);
  const std::string again = cat(cat("再找", gem.npc), gem.verb);
  if (view.outcome && !view.outcome->made) return {{std::string(gem.failure), REFUSED}, {cat("关闭窗口后", again), HINT}};
  if (view.outcome) {
    return {{cat(cat(gem.verb, "成功："), gem_result_name(view.kind, view.items)), MAKES},
            {std::string(TAKE_OUT), HINT},
            {again, HINT}};
  }
  std::vector<BoxLine> lines;
  const bool acceptable = view.mix.gem.acceptable;
  // Whether the contents are accepted comes from the view; the items only choose between the
  // refusal and the prompt.
  if (acceptable) {
    lines.push_back({cat(cat(gem.verb, "："), gem_result_name(view.kind, view.items)), MAKES});
  } else if (!view.items.empty()) {
    lines.push_back({std::string(gem.refusal), REFUSED});
  } else {
    lines.push_back({std::string(gem.prompt), HINT});
  }
  // Kinds 0 and 1 show their rate even for an empty box. Any other kind shows a cost, and only
  // once its item is accepted, which agrees with house() treating large kinds as the last row.
  if (view.kind < 2) {
    // The order of the tests matters: front() is read only for an accepted box, so acceptable must
    // imply at least one item.
    const bool excellent = view.kind == 1 && acceptable && items::is_excellent(view.items.front());
    lines.push_back({"成功率：" + std::to_string(excellent ? view.excellent_rate : view.plain_rate) + "%", FIGURE});
  } else if (acceptable) {
    lines.push_back(zen_line("需要的金：", view.mix.gem.zen_needed, view.zen));
  }
  return lines;
}

void paint_mix(paint::Painter& painter, const Rect& panel, std::span<const PlacedItem> items, const GoblinView& view,
               const ovrid_client::data::ItemAttrs& attrs, Pointer pointer) {
  const std::vector<BoxLine> status = goblin_status(view);
  const std::vector<BoxLine> help = hints(GOBLIN_HELP);
  // Only Ready enables the button, so the working and done labels appear on a disabled one.
  paint_box_panel(painter, panel, {"合成", 38, 160, 226, 268}, items, status, goblin_button_label(view.mix.goblin_button),
                  view.mix.goblin_button == ButtonState::Ready, help, attrs, pointer);
}

void paint_pet_revive(paint::Painter& painter, const Rect& panel, std::span<const PlacedItem> items,
                      const TrainerView& view, const ovrid_client::data::ItemAttrs& attrs, Pointer pointer) {
  const std::vector<BoxLine> status = revive_status(view);
  const std::vector<BoxLine> help = hints(TRAINER_HELP);
  // Each offset is 112 more than in the other two windows, for example 150 against 38 for the
  // grid, which leaves room above for the restore block.
  paint_box_panel(painter, panel, {"驯兽师", 150, 272, 338, 380}, items, status,
                  revive_button_label(view.mix.revive_button), view.mix.revive_button == ButtonState::Ready, help, attrs,
                  pointer);
  // Painted after paint_box_panel(), whose panel frame would otherwise be drawn over these lines.
  const std::vector<BoxLine> merle = merle_lines(view.mix.merle, view.zen);
  painter.text({panel.left + 8, panel.top + 38}, paint::LEFT_TOP, merle.front().text, paint::Font{14},
               paint::abgr(merle.front().colour));
  // At most three lines follow the heading, at 60, 80 and 100, so they end above the revive
  // heading at 128.
  paint_lines(painter, panel.left + 8, panel.top + 60, 20, std::span(merle).subspan(1), 14);
  paint_action_button(painter, restore_button_rect(panel), "恢复", restore_enabled(view.mix.merle, view.zen), pointer);
  painter.text({panel.left + 8, panel.top + 128}, paint::LEFT_TOP, "灵魂复活", paint::Font{14}, paint::abgr(HEADING));
}

void paint_gem_panel(paint::Painter& painter, const Rect& panel, std::span<const PlacedItem> items, const GemView& view,
                     const ovrid_client::data::ItemAttrs& attrs, Pointer pointer) {
  // The title, help, status and label all come from the same kind, so an out-of-range one still
  // gives a consistent window.
  const GemHouse& gem = house(view.kind);
  const std::vector<BoxLine> status = gem_status(view);
  const std::vector<BoxLine> help = hints(gem.help);
  paint_box_panel(painter, panel, {gem.title, 38, 160, 226, 268}, items, status,
                  gem_button_label(view.kind, view.mix.gem_button), view.mix.gem_button == ButtonState::Ready, help,
                  attrs, pointer);
}

}  // namespace ovrid_gui::panels::item_panels
