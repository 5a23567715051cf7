/*
 * Holds the running effects in push order and at most one nova charge per entity. A charge lives
 * beside the effects until a skill of its caster ends it, which hands its level to a nova, or
 * until it is ended or times out. Effects carry only their start and form; progress and expiry are
 * worked out from the time passed in, so expire has to be called regularly to drop finished ones.
 */
#include "casts/casts.hpp"

#include <cmath>
#include <ranges>

#include "casts/thunder.hpp"

namespace ovrid_gui::casts {
namespace {

float seconds_of(std::chrono::milliseconds duration) {
  const auto ms = duration.count();
  // Whole seconds and the rest are converted apart: 1580 ms becomes 1 + 0.58.
  return static_cast<float>(ms / 1000) + static_cast<float>(ms % 1000) / 1000.0f;
}

Cast on_entity(ObjectId entity, std::uint8_t kind, Instant now) {
  return Cast{.start = now, .angle = 0.0f, .target = Place::none(), .cast_at = std::nullopt, .caster = entity,
              .kind = kind, .variant = 0};
}

}  // namespace

float Cast::progress(Instant now) const {
  return std::min(1.0f, age_secs(start, now) / seconds_of(duration()));
}

bool ChargeTimer::is_over(Instant now) const {
  using std::chrono::seconds;
  // This limit holds with or without a release, so a charge released at 11.5 s ends at 12 s, not
  // 12.5 s.
  if (age(start, now) >= seconds{12}) return true;
  return release && age(*release, now) >= seconds{1};
}

void Casts::append(Cast cast) {
  // The front is the oldest push; erasing it keeps the others in painting order.
  if (running_.size() >= RUNNING_CAP) running_.erase(running_.begin());
  running_.push_back(cast);
}

void Casts::push_skill(ObjectId caster, std::uint8_t skill, TilePoint cast_at, TilePoint heading, Place target,
                       Instant now) {
  if (skill == NOVA_CHARGE_SKILL) {
    // Replaces a charge already running, so its time and level start over.
    charges_.insert_or_assign(caster, ChargeTimer{.start = now, .release = std::nullopt, .level = 0});
    return;
  }
  std::uint8_t kept_level = 0;
  if (const auto found = charges_.find(caster); found != charges_.end()) {
    kept_level = found->second.level;
    // Comes before the effect lookup, so a skill without an effect ends the charge too. The level
    // is copied first because erasing destroys the timer.
    charges_.erase(found);
  }
  auto form = skill_cast(skill);
  if (!form) return;
  // Stays 0 when the caster had no charge.
  if (form->kind == NOVA_KIND) form->variant = kept_level;
  append(Cast{.start = now, .angle = std::atan2(heading.y, heading.x), .target = target, .cast_at = cast_at,
              .caster = caster, .kind = form->kind, .variant = form->variant});
}

void Casts::push_arrival(ObjectId entity, Instant now) { append(on_entity(entity, ARRIVAL_KIND, now)); }

void Casts::push_shot(ObjectId shooter, Place target, Instant now) {
  Cast shot = on_entity(shooter, SHOT_KIND, now);
  shot.target = target;
  append(shot);
}

void Casts::push_level_up(ObjectId entity, Instant now) { append(on_entity(entity, LEVEL_UP_KIND, now)); }

void Casts::push_item_effect(ObjectId entity, Instant now) { append(on_entity(entity, ITEM_BURST_KIND, now)); }

void Casts::set_charge(ObjectId entity, std::uint8_t level, Instant now) {
  // An existing timer keeps its start and release, so level reports do not prolong a charge.
  const auto [timer, inserted] = charges_.try_emplace(entity, ChargeTimer{.start = now, .release = std::nullopt});
  (void)inserted;
  timer->second.level = level;
}

void Casts::end_charge(ObjectId entity) { charges_.erase(entity); }

void Casts::release_charge(ObjectId entity, Instant now) {
  const auto found = charges_.find(entity);
  // A repeated release must not move the time, or the one second until the end would start again.
  if (found != charges_.end() && !found->second.release) found->second.release = now;
}

void Casts::retain_running(Instant now) {
  std::erase_if(running_, [now](const Cast& cast) { return age(cast.start, now) >= cast.duration(); });
}

void Casts::expire_charges(Instant now) {
  std::erase_if(charges_, [now](const auto& entry) { return entry.second.is_over(now); });
}

std::optional<bool> Casts::whirl_facing(ObjectId entity, Instant now) const {
  // Walks from the newest push back, so an older whirl of the same entity that is still running is
  // ignored.
  for (const Cast& cast : running_ | std::views::reverse) {
    if (cast.kind != WHIRL_KIND || cast.caster != entity) continue;
    // A negative cosine means the sweep points to the left half of the screen.
    return std::cos(whirl_sweep(cast.angle, cast.progress(now))) < 0.0f;
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::casts
