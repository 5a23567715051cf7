/*
 * Moves the world by one frame and then clears what has run its time. world_tick takes the step
 * from tick_step, hands it to the mob animation and the walk cycle, and ends with expire_effects.
 * The same clock reading goes through the whole chain, so records checked in one frame are all
 * measured against one instant.
 */
#include "world/tick/tick.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include "buffs/buffs.hpp"
#include "world/tick/animate_world.hpp"
#include "castle/event.hpp"
#include "sound/random.hpp"
#include "square/event.hpp"

namespace ovrid_gui::world {
namespace {

using namespace std::chrono_literals;
using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;

// Upper bound of a step in seconds: after a stall of 2 s the figures move on by 0.1 s instead of
// leaping.
constexpr float MAX_STEP = 0.1f;
constexpr auto ATTACK_POSE_AGE = 600ms;

bool player_in_view(const ClientState& snapshot, ObjectId id) {
  return std::ranges::any_of(snapshot.players, [id](const auto& player) { return player.id == id; });
}

// With no summons all_of is true, so the prune gets an empty id list and all_known set. A single
// entry whose known is 0 turns the flag off for the whole list.
void prune_summon_buffs(buffs::SummonBuffLists& lists, std::span<const SummonBarEntry> summons) {
  const bool all_known = std::ranges::all_of(summons, [](const SummonBarEntry& entry) { return entry.known != 0; });
  std::vector<ObjectId> ids;
  ids.reserve(summons.size());
  for (const SummonBarEntry& entry : summons) ids.push_back(entry.id);
  buffs::prune_summons(lists, ids, all_known);
}

}  // namespace

float tick_step(WorldViewState& view, Instant now) {
  // Reads last_tick before the next line overwrites it; the other way round each step would be 0.
  const float dt = view.last_tick ? std::min(vocab::age_secs(*view.last_tick, now), MAX_STEP) : 0.0f;
  view.last_tick = now;
  return dt;
}

void expire_texts(effects::Overlays& overlays, Instant now) {
  std::erase_if(overlays.damage_numbers,
                [now](const effects::DamageNumber& number) { return vocab::age_secs_at_least(number.start, now, 0.9f); });
  for (effects::SpeechEntry& entry : overlays.speech_lines) {
    std::erase_if(entry.lines,
                  [now](const effects::SpeechLine& line) { return vocab::age_secs_at_least(line.start, now, 10.0f); });
  }
  // Runs after the lines are erased, so a speaker whose last line ended now loses the entry in the
  // same frame.
  std::erase_if(overlays.speech_lines, [](const effects::SpeechEntry& entry) { return entry.lines.empty(); });
  std::erase_if(overlays.notices,
                [now](const effects::TimedNotice& notice) { return vocab::age_secs_at_least(notice.start, now, 30.0f); });
}

void expire_effects(effects::WorldEffects& effects, const ClientState& snapshot,
                    const ovrid_client::client::OwnCharacter& own, std::span<const SummonBarEntry> summons,
                    Instant now) {
  const auto in_view = [&snapshot](ObjectId id) { return player_in_view(snapshot, id); };
  expire_texts(effects.overlays, now);
  effects.tile_marks.expire(now, in_view);

  // The sync comes before the expiry, so what it leaves in own_buffs is checked against now in
  // this same frame.
  buffs::sync_potion(effects.own_buffs, own.effect_until, now);
  buffs::expire(effects.own_buffs, now);
  prune_summon_buffs(effects.summon_buffs, summons);
  for (buffs::SummonBuffs& summon : effects.summon_buffs) buffs::expire(summon.list, now);

  effects.merle_strikes.expire(now);
  effects.casts.retain_running(now);
  effects.casts.expire_charges(now);
  effects.blows.expire(now);
  effects.attack_poses.expire(now, ATTACK_POSE_AGE);
  // in_view searches only the snapshot's players, so the own id is handed over separately.
  casts::expire_fades(effects.fades, now, own.id, in_view);

  effects::EventWindows& events = effects.events;
  // Read once a frame, the announcements lose their instant after 30 s; their bytes stay.
  (void)castle::timer_elapsed(events.castle_event, now);
  (void)square::state_elapsed(events.square_event, now);
  if (snapshot.square_entry.present == 0) {
    events.square_event.battle_start.reset();
    events.square_event.battle_end.reset();
  }
}

void world_tick(world::GuiState& gui, const ClientState& snapshot, const ovrid_client::client::OwnCharacter& own,
                const Terrain& terrain, std::span<const SummonBarEntry> summons, Instant now) {
  const float dt = tick_step(gui.world_view, now);
  world::tick::animate_mobs(gui, snapshot, dt, now, sound::thread_random());
  world::tick::walk_cycle(gui, snapshot, terrain.get(), dt);
  expire_effects(gui.effects, snapshot, own, summons, now);
}

}  // namespace ovrid_gui::world
