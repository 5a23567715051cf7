#pragma once
// Everything the screens remember about one character's stay in the world: the message log, the
// sound queues, the open panels and windows, the requests waiting for an answer, the trade
// follow-up, the character's own settings and the watch through which the hunt learns its
// settings. Built by the frame update when the character enters the world, dropped when it
// leaves; only the UI thread touches it.
//
// One member per group. The groups that only the world view, the effects, the panels and the
// event applier use (chat input, floating marks, buffs, effects, events, drawing state, view and
// animation maps) are added beside these by the code that owns them.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vocab/action_outcome.hpp"
#include "world/hud_state.hpp"
#include "feedback/message_log.hpp"
#include "vocab/npc_windows.hpp"
#include "effects/world_effects.hpp"
#include "world/world_screen_state.hpp"
#include "config/states.hpp"
#include "footsteps/grids.hpp"
#include "friends/panel.hpp"
#include "guild/window_state.hpp"
#include "hand/containers.hpp"
#include "hunt/settings.hpp"
#include "mix/box_outcome.hpp"
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/world/trade.hpp"
#include "sound/queued_sounds.hpp"
#include "update/notice.hpp"
#include "figures/animate/animation_state.hpp"
#include "world/view_state.hpp"

namespace ovrid_gui::world {

using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;
using vocab::Instant;
using vocab::NpcKind;
using vocab::NpcOpenResult;
using vocab::NpcWindow;
using vocab::HarmonyKind;
using vocab::WalkToResult;
using vocab::TalkResult;
using feedback::MessageLog;
using feedback::LOG_GOLD;
using feedback::LOG_RED;
using feedback::LOG_WHISPER_PINK;
using effects::WorldEffects;
namespace action = vocab::action;
namespace outcome = vocab::outcome;

// --- sound queues

// The frame's sound step hands them to the player and empties them.
struct SoundQueues {
  std::vector<sound::QueuedSound> sounds;   // footsteps and the sounds that need no limit
  std::vector<sound::QueuedSound> sounds2;  // one copy of a name at a time
  std::vector<std::string> sounds_to_stop;
};

// --- the character

struct CharacterRecord {
  std::string name;
  config::Char table;  // as read at world entry; the switches are written back into it
};

// --- chat extras

struct ChatExtras {
  std::vector<std::string> whisper_partners;  // newest first
};

// --- trade follow-up and timing

struct TradeFollowUp {
  ovrid_client::world::TradeOffer partner_offer;  // as last seen, in order
  std::uint32_t partner_zen = 0;
  std::optional<Instant> offer_changed_at;
  std::optional<Instant> cancel_sent_at;
  bool trade_started = false;
  bool partner_seen = false;
  std::optional<std::string> request_name;  // the trade request dialog's copy
  std::optional<std::string> window_text;   // the trade window's note
};

// --- NPC window and the NPC dialogs

struct OpenNpcWindow {
  NpcWindow window;
  ObjectId npc = 0;
  friend bool operator==(const OpenNpcWindow&, const OpenNpcWindow&) = default;
};

// What the panels read of the open NPC window.
struct OpenNpcWindows {
  bool warehouse = false;
  bool shop = false;
  bool mix_box = false;
  bool trainer = false;
  std::optional<HarmonyKind> harmony;
  std::array<std::uint8_t, 6> answer{};
  friend bool operator==(const OpenNpcWindows&, const OpenNpcWindows&) = default;
};

// The answer the Castle or Square entry window shows.
struct EventEntryAnswer {
  std::string event_name;
  std::optional<std::string> text;
  friend bool operator==(const EventEntryAnswer&, const EventEntryAnswer&) = default;
};

// The shop's question before it buys an item of worth.
struct SellPrompt {
  std::uint8_t slot = 0;
  ovrid_client::proto::msg::ItemRecord item;
  friend bool operator==(const SellPrompt&, const SellPrompt&) = default;
};

// The Castle and Square entry windows, with their NPCs and entry requests, are the event
// records' (`effects.events`).
struct NpcDialogs {
  std::optional<ObjectId> npc_talk;  // the NPC whose talk window is open
  std::optional<EventEntryAnswer> event_entry_answer;  // the message box's title and text
  std::optional<mix::BoxOutcome> box_outcome;  // the open box window's last answer
  std::optional<SellPrompt> sell_prompt;
};

// --- requests waiting for their answer

enum class ShopRequest : std::uint8_t { Buy, Sell };

struct ShopInFlight {
  ShopRequest request = ShopRequest::Buy;
  std::uint8_t slot = 0;  // the shop slot bought, or the inventory slot sold
  friend bool operator==(const ShopInFlight&, const ShopInFlight&) = default;
};

struct Requests {
  std::optional<NpcKind> close_request;  // the frame update sends it
  bool close_in_flight = false;
  bool mix_in_flight = false;
  std::optional<hand::PendingMove> move_in_flight;  // the item shows at its target until the answer
  bool add_point_in_flight = false;
  bool talk_in_flight = false;
  std::optional<ShopInFlight> shop_in_flight;
};

// --- items on the pointer

// A jewel dropped on an item, remembered until its answer: the item as it was then.
struct JewelUse {
  std::string item_name;
  std::uint8_t level = 0;
  std::uint8_t option_bits = 0;  // the low two are the option level
  std::uint8_t flags = 0;        // bit 6 adds 4 to the option level
  std::uint8_t jewel_slot = 0;   // hidden from the bag until the answer
  std::uint8_t target_slot = 0;
  [[nodiscard]] static JewelUse of(std::string item_name, const ovrid_client::proto::msg::ItemRecord& item);
  friend bool operator==(const JewelUse&, const JewelUse&) = default;
};

struct Hands {
  std::optional<hand::HeldItem> hand;  // the item on the pointer
  std::optional<JewelUse> jewel_use;
};

// --- panels and switches of the view

struct PanelFlags {
  bool inventory_open = false;
  bool character_open = false;
  bool party_open = false;
  bool guild_open = false;
  bool friends_open = false;
  friend bool operator==(const PanelFlags&, const PanelFlags&) = default;
};

struct WalkMarker {
  bool shown = false;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const WalkMarker&, const WalkMarker&) = default;
};

struct ViewSwitches {
  bool names_shown = true;
  bool minimap_shown = false;
  WalkMarker walk_marker;
};

struct StayFlags {
  bool hunting = false;
  bool leaving = false;
  bool skip_welcome = false;
  bool hunt_end_shown = false;  // the hint after a hunt's seventh kill was shown
};

// --- friends, letters and guild

// The friends panel's fields (its open window is `letter_view`) and the guild windows' (the
// guild dialog is `guild_form`).
struct SocialWindows : friends::FriendsPanel, guild::GuildWindows {};

// What panel_list_requests asks the world view to request this frame.
struct ListRequests {
  bool guild_members = false;
  bool friends = false;
  bool letters = false;
  friend bool operator==(const ListRequests&, const ListRequests&) = default;
};

// --- the small windows

// A typed amount; the field takes the keyboard in the frame after the window opens.
struct AmountText {
  std::string text;
  bool focus_request = true;
  friend bool operator==(const AmountText&, const AmountText&) = default;
};

struct WarehouseAmount {
  AmountText amount;
  bool deposit = false;  // else a withdrawal
  friend bool operator==(const WarehouseAmount&, const WarehouseAmount&) = default;
};

// Each window is open while its member is (the sale's question is `NpcDialogs::sell_prompt`); the
// inviters are the ones last answered, so one request is asked once (the trade's is
// `TradeFollowUp::request_name`).
struct PromptWindows {
  std::optional<AmountText> trade_zen_text;
  std::optional<WarehouseAmount> warehouse_amount;
  bool exit_menu = false;
  std::optional<std::string> guild_inviter;
  std::optional<std::string> party_inviter;
  std::optional<std::string> friend_inviter;
};

using update::UpdateNotice;

// --- the links to the client and the hunt

struct ClientLink {
  ovrid_client::client::EventReceiver events;
  const footsteps::Grids* footstep_grids = nullptr;  // shared, read-only, alive for the program
};

// 0 blocks every walk; 1 allows moving inside an open trade only; 2 allows everything.
enum class MovePermission : std::uint8_t { Blocked = 0, TradeOpen = 1, Free = 2 };

// The display name of an item, for the mix window's result.
using ItemNamer = std::function<std::string(const ovrid_client::proto::msg::ItemRecord&)>;

struct GuiState {
  GuiState(const ovrid_client::client::Client& client, const footsteps::Grids& footstep_grids,
           std::string character_name, config::Char table);
  // With the client's events from a subscription made earlier, such as before the entry request.
  GuiState(ovrid_client::client::EventReceiver events, const footsteps::Grids& footstep_grids,
           std::string character_name, config::Char table);

  // --- the log and the sounds
  void push_log(std::string_view text, std::uint32_t colour) { log.push(text, colour); }
  void push_log_string(std::string text, std::uint32_t colour) { log.push_string(std::move(text), colour); }
  // Appends the effect at volume 1.0 to `sounds`.
  void enqueue_sound(std::string_view name);
  // Cancels the effect: drops it from `sounds` and stops it where it plays.
  void queue_sound(std::string_view name);

  // --- small rules the world view and panels call
  void close_npc_window();
  // Closes the NPC window and the side panels.
  void cancel_selection();
  [[nodiscard]] MovePermission move_permission(const ClientState& snapshot) const;
  // The pick-up a click on the item asks for, or none after a refusal line.
  [[nodiscard]] std::optional<action::PickUp> walk_or_refuse(const ovrid_client::world::GroundItem& item,
                                                             ovrid_client::region::TilePos own_tile,
                                                             const ClientState& snapshot);
  // Puts the held item back: true when one was held.
  bool release_hand();
  // The partner's offer has stood still long enough to confirm it.
  [[nodiscard]] bool trade_settled(Instant now) const;
  // Follows the open trade; true when the partner walked away and the caller should cancel.
  [[nodiscard]] bool sync_trade(const ClientState& snapshot, Instant now);
  [[nodiscard]] OpenNpcWindows open_npc_windows() const;
  // Which lists the open guild and friends windows need; `last_frame` is how the panels stood in
  // the previous frame.
  [[nodiscard]] ListRequests panel_list_requests(const ClientState& snapshot, const PanelFlags& last_frame);

  // --- client events
  void apply_world_events(const ClientState& snapshot, const ovrid_client::data::ItemAttrs& item_attrs,
                          std::chrono::steady_clock::time_point now);

  // --- the groups, in the order of the record
  MessageLog log;
  ChatExtras chat;
  SoundQueues audio;
  CharacterRecord character;
  TradeFollowUp trade;
  std::optional<OpenNpcWindow> npc_window;
  NpcDialogs dialogs;
  config::Char settings;  // the skill bar's and the hunt's working copy of the table
  UpdateNotice update;
  ClientLink link;
  hunt::HuntSettingsSender hunt_settings_watch{hunt::HuntSettings{}};
  PanelFlags panels;
  ViewSwitches view;
  StayFlags stay;
  Requests requests;
  Hands hands;
  SocialWindows social;
  PromptWindows prompts;
  WorldEffects effects;
  figures::animate::AnimationState animation;
  world::WorldViewState world_view;
  HudState hud;
  WorldScreenState screen;
};

}  // namespace ovrid_gui::world
