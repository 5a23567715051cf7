#pragma once
// The two drop-down selectors of the HUD bar: the skill choice and the merle's stance, with their
// rows. Painters over the rules of skill_choice.hpp.

#include <optional>

#include "vocab/user_action.hpp"
#include "world/skills/skill_choice.hpp"

namespace ovrid_gui::world::skills {

// The rows of the skill drop-down; the row clicked this frame, if any.
[[nodiscard]] std::optional<SkillChoice> skill_picker_window(const world::GuiState& gui, const std::vector<SkillInfo>& attacks,
                                                             const SelfLists& self, const std::array<std::uint8_t, 10>& keys,
                                                             const ovrid_client::world::Inventory& inventory);
// The four stance rows; the pet command clicked, if any. The fourth row only starts targeting.
[[nodiscard]] std::optional<vocab::UserAction> merle_commands_window(world::GuiState& gui, std::uint8_t stance);

// The skill selector, applying the picked row.
void attack_skill_combo(world::GuiState& gui, const OwnCharacter& own, const std::vector<SkillInfo>& attacks,
                        const SelfLists& self, const ovrid_client::world::Inventory& inventory, const CharSaver& save);
[[nodiscard]] std::optional<vocab::UserAction> merle_stance_combo(world::GuiState& gui, const ovrid_client::world::PetTable& pets,
                                                                const ovrid_client::world::PetMode& mode);

}  // namespace ovrid_gui::world::skills
