#pragma once
// Turns the client's events into what the player sees and hears: log lines, sounds whose volume
// falls with distance, effect records, buffs, speech lines, notices, banners and the event
// windows' state. The interface state hands in the parts it owns; the fighting events go to the
// combat handlers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feedback/message_log.hpp"
#include "effects/world_effects.hpp"
#include "items/weapons.hpp"
#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/sync/broadcast.hpp"
#include "sound/queued_sounds.hpp"
#include "sound/random.hpp"
#include "figures/pick/picking.hpp"

namespace ovrid_gui::app {

using ovrid_client::client::ClientEvent;
using ovrid_client::client::ClientState;
using ovrid_client::ObjectId;
using vocab::Instant;
using casts::TilePoint;
using feedback::MessageLog;
using feedback::rgb;
using feedback::LOG_RED;
using feedback::LOG_GOLD;
using feedback::LOG_WHISPER_PINK;
using effects::WorldEffects;

inline constexpr std::uint32_t LOG_CHAT = rgb(240, 240, 240);
inline constexpr std::uint32_t LOG_PARTY = rgb(140, 200, 255);
inline constexpr std::uint32_t LOG_GUILD = rgb(144, 232, 144);
inline constexpr std::uint32_t LOG_STARRED_WHISPER = rgb(255, 176, 72);

inline constexpr std::size_t WHISPER_PARTNER_CAP = 10;

// The parts of the interface state that events change.
struct EventSinks {
  MessageLog& log;
  std::vector<sound::QueuedSound>& sounds;
  std::vector<std::string>& sounds_to_stop;
  std::vector<std::string>& whisper_partners;  // newest first
  bool& skip_welcome;
  bool& letters_requested;
  std::optional<std::string>& pending_friend_add;
  std::optional<std::string>& pending_friend_delete;
  const std::optional<ObjectId>& npc_talk;  // the NPC whose talk window is open
  WorldEffects& effects;
};

// A monster's look as the attacks need it: none without a look; else whether it shoots.
using MonsterLookShoots = std::function<std::optional<bool>(std::uint16_t monster_class)>;
// The look of the class in the built-in and user looks.
[[nodiscard]] std::optional<bool> monster_look_shoots(std::uint16_t monster_class);

// What one event is applied with.
struct EventContext {
  const ClientState& snapshot;
  const ovrid_client::data::ItemAttrs* item_attrs = nullptr;  // item names; none: no names
  Instant now;
  sound::RandomSource& random;
  MonsterLookShoots monster_look;
};

void apply_event(EventSinks& sinks, const ClientEvent& event, const EventContext& context);

// Applies every event the receiver holds, oldest first, and returns without waiting once it is
// empty or closed. Events lost because the interface fell behind are skipped: the count is logged
// at debug level. `context_at` gives each event's context (one clock reading per event).
void apply_pending_events(ovrid_client::sync::BroadcastReceiver<ClientEvent>& receiver, EventSinks& sinks,
                          const std::function<EventContext()>& context_at);

// The combat handlers, one per fighting event.
namespace combat_events {
void on(EventSinks& sinks, const ClientEvent::ObjectDamaged& event, const EventContext& context);
void on(EventSinks& sinks, const ClientEvent::SelfDamaged& event, const EventContext& context);
void on(EventSinks& sinks, const ClientEvent::MonsterAttack& event, const EventContext& context);
void on(EventSinks& sinks, const ClientEvent::PlayerAttack& event, const EventContext& context);
void on(EventSinks& sinks, const ClientEvent::DirectedAttack& event, const EventContext& context);
void on(EventSinks& sinks, const ClientEvent::SkillCast& event, const EventContext& context);
void on(EventSinks& sinks, const ClientEvent::PetAttack& event, const EventContext& context);
}  // namespace combat_events

// --- rules the applier and the combat handlers share

// Queues a sound made at `source`; nothing while the own drawn point is unknown.
void queue_positioned(EventSinks& sinks, std::string_view name, TilePoint source);
void queue_sound_full(EventSinks& sinks, std::string_view name);
// Drops the sound from the queue and stops it where it plays.
void cancel_sound(EventSinks& sinks, std::string_view name);

using figures::pick::weapons_of;
// A member of the own party, or a creature the own character summoned.
[[nodiscard]] bool is_party_or_named(const ClientState& snapshot, ObjectId entity);

// The display text of a map.
[[nodiscard]] std::string map_name(std::uint8_t map);

}  // namespace ovrid_gui::app
