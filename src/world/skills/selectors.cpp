/*
 * Draws the two HUD drop-downs with ImGui and turns a clicked row into a value. The skill combo
 * builds its label, lets skill_picker_window draw the rows while the list is open, and hands the
 * picked row to choose_skill once the combo is finished. The stance combo sends nothing itself: it
 * returns a pet command for its caller to pass on, or only switches on targeting in the interface
 * state. Both combos hold a SelectorStyle while they draw, so their colours end with the function.
 */
#include "world/skills/selectors.hpp"

#include <imgui.h>

#include <array>
#include <string>
#include <utility>

namespace ovrid_gui::world::skills {
namespace {

// In ImGui's default packing the bytes read alpha, blue, green, red, so 0xff583c44 is opaque with
// red 0x44, green 0x3c and blue 0x58.
constexpr ImU32 SELECTOR_FILL = 0xff583c44;
constexpr ImU32 SELECTOR_TEXT = 0xffece6e6;
constexpr ImU32 LOG_GOLD = 0xff60d0f0;
constexpr float MERLE_WIDTH = 150;
constexpr float SKILL_WIDTH = 92;
constexpr float SKILL_LIST_HEIGHT = 800;
constexpr std::uint8_t TARGET_STANCE = 3;

struct StanceRow {
  const char* text;
  const char* hover;
};
// The row index is the stance number compared with the current stance and sent in the command, so
// the order must not change. It matches NAMES in merle_stance_name, which labels the closed
// selector.
constexpr std::array<StanceRow, 4> STANCE_ROWS{{{"基本动作", "跟随角色"},
                                                {"随机自动攻击", "在角色附近攻击任一怪物"},
                                                {"与主人一同攻击", "一起攻击角色攻击的怪物"},
                                                {"目标攻击", "攻击角色选择的目标怪物"}}};

// The selectors' own frame colours for every widget state.
class SelectorStyle {
 public:
  SelectorStyle() {
    for (const ImGuiCol col : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Button,
                               ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive}) {
      ImGui::PushStyleColor(col, SELECTOR_FILL);
    }
    ImGui::PushStyleColor(ImGuiCol_Border, SELECTOR_TEXT);
    ImGui::PushStyleColor(ImGuiCol_Text, SELECTOR_TEXT);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
  }
  ~SelectorStyle() {
    ImGui::PopStyleVar();
    // Eight colours are on the stack: six from the loop, then border and text. A push added to the
    // constructor needs this count raised, or ImGui's style stack stays unbalanced.
    ImGui::PopStyleColor(8);
  }
  // A copy would pop the same styles a second time in its destructor.
  SelectorStyle(const SelectorStyle&) = delete;
  SelectorStyle& operator=(const SelectorStyle&) = delete;
};

// The pushed id keeps rows with equal text apart for ImGui, so callers must give each row of a
// list its own number.
bool row(const std::string& label, bool marked, int id) {
  ImGui::PushID(id);
  const bool clicked = ImGui::Selectable(label.c_str(), marked);
  ImGui::PopID();
  return clicked;
}

}  // namespace

std::optional<SkillChoice> skill_picker_window(const world::GuiState& gui, const std::vector<SkillInfo>& attacks,
                                               const SelfLists& self, const std::array<std::uint8_t, 10>& keys,
                                               const ovrid_client::world::Inventory& inventory) {
  std::optional<SkillChoice> picked;
  const auto buff = gui.hud.skills.buff_choice;
  // With a buff choice no attack row is marked, though the hunt keeps its skill.
  const bool mark_attack = !buff;
  // Empty means the normal attack, which marks the first row. An empty value equals no skill
  // number, so no other attack row is marked then.
  const auto attack = watched_attack(gui);
  int id = 0;
  if (row(skill_key_label(keys, skill_display_name(nullptr, inventory), 0), mark_attack && !attack, id++)) {
    picked = choice::Attack{};
  }
  for (const SkillInfo& skill : attacks) {
    const bool marked = mark_attack && attack == skill.number;
    if (row(skill_key_label(keys, skill_display_name(&skill, inventory), skill.number), marked, id++)) {
      picked = choice::Attack{skill.number};
    }
  }
  if (self.assists.empty() && self.summons.empty() && !self.teleport) return picked;
  ImGui::Separator();
  ImGui::Spacing();
  for (const auto& assist : self.assists) {
    if (row(skill_key_label(keys, assist.name, assist.skill), buff == assist.skill, id++)) picked = choice::Assist{assist};
  }
  for (const auto& summon : self.summons) {
    if (row(skill_key_label(keys, summon.spell_name, summon.skill), buff == summon.skill, id++)) {
      picked = choice::Summon{summon};
    }
  }
  if (self.teleport && row(skill_key_label(keys, "瞬间移动", TELEPORT), buff == TELEPORT, id++)) picked = choice::Teleport{};
  return picked;
}

std::optional<vocab::UserAction> merle_commands_window(world::GuiState& gui, std::uint8_t stance) {
  std::optional<vocab::UserAction> action;
  for (std::uint8_t k = 0; k < STANCE_ROWS.size(); ++k) {
    const bool clicked = row(STANCE_ROWS[k].text, stance == k, k);
    // IsItemHovered asks about the last item drawn, so it has to follow the row directly.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", STANCE_ROWS[k].hover);
    if (!clicked) continue;
    if (k == TARGET_STANCE) {
      // This stance still needs a monster, so the click only arms targeting and leaves the
      // returned action empty. Stances 0 to 2 disarm it and return their command at once.
      gui.hud.pet_targeting = true;
      gui.log.push("点击要让伯劳攻击的怪物，右键取消", LOG_GOLD);
    } else {
      gui.hud.pet_targeting = false;
      action = vocab::action::PetCommand{std::nullopt, k};
    }
  }
  return action;
}

void attack_skill_combo(world::GuiState& gui, const OwnCharacter& own, const std::vector<SkillInfo>& attacks,
                        const SelfLists& self, const ovrid_client::world::Inventory& inventory, const CharSaver& save) {
  const std::string label = attack_skill_label(gui, attacks, self, inventory);
  const SelectorStyle style;
  // A new widget whenever the lists change, so an open list never shows stale rows.
  ImGui::PushID("attack-skill");
  // Five attacks, two assists, one summon and teleport give id 9; learning one more skill makes it
  // 10, and ImGui then treats the combo as a new one.
  ImGui::PushID(static_cast<int>(attacks.size() + self.assists.size() + self.summons.size() + (self.teleport ? 1 : 0)));
  ImGui::SetNextItemWidth(SKILL_WIDTH);
  // Applies to the combo's popup, the next window begun: at most 800 high, with the width free so
  // long names may outgrow the 92 wide box.
  ImGui::SetNextWindowSizeConstraints({0, 0}, {FLT_MAX, SKILL_LIST_HEIGHT});
  std::optional<SkillChoice> picked;
  if (ImGui::BeginCombo("##attack-skill", label.c_str(), ImGuiComboFlags_HeightLargest)) {
    picked = skill_picker_window(gui, attacks, self, skill_keys(own), inventory);
    ImGui::EndCombo();
  }
  ImGui::PopID();
  ImGui::PopID();
  // The label was built before this, so a new pick shows in the closed selector from the next
  // frame.
  if (picked) choose_skill(gui, *picked, save);
}

std::optional<vocab::UserAction> merle_stance_combo(world::GuiState& gui, const ovrid_client::world::PetTable& pets,
                                                  const ovrid_client::world::PetMode& mode) {
  // The level text brings its own leading space or is empty, so level 5 in stance 0 reads "伯劳 Lv5:
  // 基本动作".
  const std::string label = "伯劳" + merle_level_text(pets) + ": " + std::string(merle_stance_name(std::to_underlying(mode.mode)));
  const SelectorStyle style;
  ImGui::SetNextItemWidth(MERLE_WIDTH);
  std::optional<vocab::UserAction> action;
  if (ImGui::BeginCombo("##merle-stance", label.c_str())) {
    action = merle_commands_window(gui, std::to_underlying(mode.mode));
    ImGui::EndCombo();
  }
  return action;
}

}  // namespace ovrid_gui::world::skills
