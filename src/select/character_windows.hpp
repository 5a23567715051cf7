#pragma once
// The create and delete windows of the select screen: modal bodies and their button rows.

#include <optional>
#include <span>

#include "vocab/character_actions.hpp"
#include "select/card_layout.hpp"
#include "select/select_screen.hpp"

namespace ovrid_gui::select {

using vocab::SelectAction;

// Shows the open window, if any, over a dimmed backdrop; a window that asks to close becomes
// none. Gives the request the window made in this frame.
[[nodiscard]] std::optional<SelectAction> show_character_window(SelectScreen& screen,
                                                                std::span<const CharacterEntry> cards);

// The rows, drawn inside the windows; each may fill the action slot and raise the close flag.
void create_buttons(CreateWindow& window, std::span<const CharacterEntry> cards, std::optional<SelectAction>& slot,
                    bool& close);
void delete_buttons(DeleteWindow& window, const CharacterEntry* target, std::optional<SelectAction>& slot, bool& close);

}  // namespace ovrid_gui::select
