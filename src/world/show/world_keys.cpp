/*
 * Turns one frame's WorldInput into changes of the GUI state and a WorldKeys record for the
 * caller. handle_world_keys first settles whether the keys count at all, then runs the panel
 * toggles, then Escape, and last the slot, walk and pick-up keys, so a later step sees what an
 * earlier one changed. names_key and log_height_key stand apart and do not ask whether a prompt is
 * open. names_key keeps Alt's last state in gui.screen, so it has to be called on frames without
 * Alt too.
 */
#include "world/show/world_keys.hpp"

#include <array>

#include "world/keyboard_prompts.hpp"
#include "world/gui_rules.hpp"

namespace ovrid_gui::world::show {
namespace {

constexpr std::string_view CLICK_SOUND = "iButtonClick.wav";
constexpr std::string_view HAND_SOUND = "pGetItem.wav";

constexpr std::array<Key, 3> QUICK_KEYS{Key::Q, Key::W, Key::E};
constexpr std::array<Key, 10> DIGIT_KEYS{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                         Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};

bool trade_open(const world::GuiState& gui) { return gui.trade.trade_started; }

// One of the four social panels: opening it closes the NPC window and the other three.
void toggle_social(world::GuiState& gui, bool panels::PanelFlags::*panel, bool& opened) {
  // Closing touches nothing but this flag: the NPC window stays and `opened` keeps its value.
  if (gui.panels.*panel) {
    gui.panels.*panel = false;
    return;
  }
  // The call is handed the panel flags as well, so this panel's own flag is set only after it.
  world::cancel_selection(gui.npc_window, gui.requests.close_request, gui.panels);
  gui.panels.*panel = true;
  opened = true;
}

// Tests the same six flags that close_panels clears. A flag tested here but not cleared there
// would hold Escape at that branch, and the exit menu could not be reached.
bool any_panel_open(const world::GuiState& gui) {
  const panels::PanelFlags& p = gui.panels;
  return p.inventory_open || gui.world_view.move_list_open || p.character_open || p.party_open || p.guild_open ||
         p.friends_open;
}

void close_panels(world::GuiState& gui) {
  gui.panels.inventory_open = false;
  gui.world_view.move_list_open = false;
  gui.panels.character_open = false;
  gui.panels.party_open = false;
  gui.panels.guild_open = false;
  gui.panels.friends_open = false;
}

// True from the request to close until its flight ends; Escape then does not open the exit menu.
bool window_close_waits(const world::GuiState& gui) {
  return gui.requests.close_request.has_value() || gui.requests.close_in_flight;
}

// One press undoes one thing. With an item in hand and the inventory open, the first press empties
// the hand, the second closes the panels and the third opens the exit menu.
void escape(world::GuiState& gui) {
  if (gui.hands.hand) {
    gui.hands.hand.reset();
    sound::enqueue_sound(gui.audio, HAND_SOUND);
  } else if (gui.hud.player_menu) {
    gui.hud.player_menu.reset();
  } else if (any_panel_open(gui)) {
    close_panels(gui);
  } else if (!window_close_waits(gui)) {
    gui.prompts.exit_menu = true;
    sound::enqueue_sound(gui.audio, CLICK_SOUND);
  }
}

void read_slots_and_moves(WorldKeys& keys, const WorldInput& input) {
  // The loop ends at the first hit, so Q and E pressed in one frame give slot 0.
  for (std::size_t i = 0; i < QUICK_KEYS.size() && !keys.quick_slot; ++i) {
    if (input.is_pressed(QUICK_KEYS[i])) keys.quick_slot = static_cast<std::uint8_t>(i);
  }
  for (std::size_t i = 0; i < DIGIT_KEYS.size() && !keys.skill_slot; ++i) {
    if (input.is_pressed(DIGIT_KEYS[i])) keys.skill_slot = static_cast<std::uint8_t>(i);
  }
  const auto held = [&](Key key) { return static_cast<std::int8_t>(input.is_held(key) ? 1 : 0); };
  // Opposite keys cancel out: Down alone gives 1, Up alone -1, both together 0.
  keys.walk_x = static_cast<std::int8_t>(held(Key::Down) - held(Key::Up));
  keys.walk_y = static_cast<std::int8_t>(held(Key::Right) - held(Key::Left));
  keys.pick_up = input.is_pressed(Key::Space);
  keys.auto_hunt = input.is_pressed(Key::X);
  keys.arrow_pressed = input.is_pressed(Key::Up) || input.is_pressed(Key::Down) || input.is_pressed(Key::Left) ||
                       input.is_pressed(Key::Right);
}

}  // namespace

bool keys_rest(const world::GuiState& gui) { return keyboard_prompt_open(gui); }

WorldKeys handle_world_keys(world::GuiState& gui, const WorldInput& input) {
  WorldKeys keys;
  // The record goes back with its defaults, so held arrows do not walk either.
  if (keys_rest(gui) || input.widget_focused) return keys;

  bool escape_pressed = false;
  // While the keys are claimed, Escape is left unread: it neither closes the exit menu nor reaches
  // escape().
  if (input.keyboard_claimed) {
    if (gui.prompts.exit_menu) return keys;
  } else {
    escape_pressed = input.is_pressed(Key::Escape);
    if (gui.prompts.exit_menu) {
      if (escape_pressed) {
        gui.prompts.exit_menu = false;
        sound::enqueue_sound(gui.audio, CLICK_SOUND);
      }
      // Returning here keeps the Escape that closed the menu from running on into escape(), which
      // could open it again in the same frame.
      return keys;
    }
  }

  if (input.is_pressed_or_repeated(Key::I) || input.is_pressed_or_repeated(Key::V)) {
    gui.panels.inventory_open = !gui.panels.inventory_open;
  }
  if (input.is_pressed_or_repeated(Key::M)) gui.world_view.move_list_open = !gui.world_view.move_list_open;
  if (input.is_pressed_or_repeated(Key::N)) {
    gui.view.minimap_shown = !gui.view.minimap_shown;
    // The switch is mirrored into the character's table, which is what the caller saves on
    // settings_changed.
    gui.character.table.minimap = gui.view.minimap_shown;
    keys.settings_changed = true;
  }
  if (!trade_open(gui)) {
    bool party_opened = false;
    bool other_opened = false;
    if (input.is_pressed_or_repeated(Key::C)) toggle_social(gui, &panels::PanelFlags::character_open, other_opened);
    if (input.is_pressed_or_repeated(Key::P)) toggle_social(gui, &panels::PanelFlags::party_open, party_opened);
    if (input.is_pressed_or_repeated(Key::G)) toggle_social(gui, &panels::PanelFlags::guild_open, other_opened);
    if (input.is_pressed_or_repeated(Key::F)) toggle_social(gui, &panels::PanelFlags::friends_open, other_opened);
    keys.party_opened = party_opened;
  }
  // Runs after the toggles, so with nothing in hand and no player menu it also closes a panel
  // opened in this very frame.
  if (escape_pressed) escape(gui);
  read_slots_and_moves(keys, input);
  return keys;
}

bool names_key(world::GuiState& gui, bool alt_held) {
  const bool went_down = alt_held && !gui.screen.names_key_down;
  // Stored before the early return so that the release is recorded too. Alt read as up, down,
  // down, up flips the names once, on the second frame.
  gui.screen.names_key_down = alt_held;
  if (!went_down) return false;
  gui.view.names_shown = !gui.view.names_shown;
  gui.character.table.names = gui.view.names_shown;
  return true;
}

void log_height_key(world::GuiState& gui, const WorldInput& input) {
  if (!input.is_pressed(Key::F4)) return;
  // A height other than the short one goes back to the short one.
  gui.world_view.log_lines = gui.world_view.log_lines == world::SHORT_LOG_ROWS ? world::LONG_LOG_ROWS : world::SHORT_LOG_ROWS;
}

}  // namespace ovrid_gui::world::show
