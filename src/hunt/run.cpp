/*
 * Runs one hunt as a coroutine: begin records the starting state, pass repeats until it yields an
 * Ending, and report sends that Ending once. A pass drains the events, takes one snapshot, settles
 * on a target and an attack, then strikes or walks a few steps. The current target, the skipped
 * ids and the kill count carry over between passes, while positions and mana are read anew in
 * each.
 */
#include "hunt/run.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <asio/cancellation_state.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/this_coro.hpp>

#include "hunt/attack_choice.hpp"
#include "hunt/targets.hpp"
#include "items/item_skills.hpp"
#include "items/weapons.hpp"
#include "ovrid_client/region/path_search.hpp"

namespace ovrid_gui::hunt {

namespace client = ovrid_client::client;
namespace region = ovrid_client::region;
using client::AttackError;
using client::ClientEvent;
using client::ClientState;
using client::OwnCharacter;
using client::WalkError;

namespace {

constexpr std::uint8_t KILLS_THAT_END_A_HUNT = 7;
constexpr std::uint8_t SWINGS_WITHOUT_REPLY = 3;
// Limits how far one pass walks before the next plans again from a newer snapshot, since the
// target may have moved.
constexpr std::size_t STEPS_PER_WALK = 4;

struct Ending {
  HuntEnd reason{};
  // The kill count for NothingFound, the refusal's reason for WrongWeapons, otherwise 0. Only
  // WrongWeapons fills attack_name.
  std::uint8_t detail = 0;
  std::string attack_name;
};

// None: the hunt goes on with the next pass.
using PassResult = std::optional<Ending>;

PassResult end(HuntEnd reason) {
  Ending ending{reason, 0, {}};
  return ending;
}

// The target attacked last and how many swings at it went unanswered in a row.
struct CurrentTarget {
  ObjectId id = 0;
  std::uint8_t no_replies = 0;
};

// An awaited coroutine shares the cancellation state of the one awaiting it, so a call from inside
// Hunt sees a cancellation aimed at run.
asio::awaitable<bool> cancelled() {
  const asio::cancellation_state state = co_await asio::this_coro::cancellation_state;
  co_return state.cancelled() != asio::cancellation_type::none;
}

class Hunt {
 public:
  // Members are initialized in the order of their declaration, not of this list. The client has
  // been moved out of start by the time events_ subscribes, so client_ must stay declared before
  // events_.
  explicit Hunt(HuntStart start)
      : client_(std::move(start.client)),
        report_(std::move(start.report)),
        outcomes_(std::move(start.outcomes)),
        settings_(std::move(start.settings)),
        timings_(std::move(start.timings)),
        start_number_(start.start_number),
        mode_(start.mode),
        auto_hunt_(start.auto_hunt),
        events_(client_->subscribe_events()) {}

  // Must finish before the first pass, which compares against the map counter and the time stored
  // here.
  asio::awaitable<PassResult> begin() {
    const std::optional<OwnCharacter> own = client_->own_character();
    if (!own) co_return end(HuntEnd::LeftTheWorld);
    start_counter_ = own->map_changes;
    // A hunt after a chosen target first halts the character, and a failed halt ends it before any
    // pass. A hunt that picks its own targets starts without halting.
    if (!hunt_chooses()) {
      auto halted = co_await client_->halt();
      if (!halted) co_return end(HuntEnd::ClientStopped);
      // Held, the character could not walk to its target.
      halted->release();
    }
    // The search time counts from here until a first target is found. Left at its default, this
    // time could make the first empty pass give up at once.
    last_target_time_ = timings_.clock->now();
    co_return std::nullopt;
  }

  asio::awaitable<PassResult> pass() {
    // Events come first, so the kill that completes an auto-hunt ends it before another swing is
    // sent.
    if (PassResult ended = take_events()) co_return ended;
    // Both state and own refer into this snapshot, also across the awaits below, so it has to be
    // held until the pass returns.
    const client::Snapshot snapshot = client_->build_snapshot();
    const ClientState& state = *snapshot;
    if (!state.own_character || state.own_character->map_changes != start_counter_) {
      co_return end(HuntEnd::LeftTheWorld);
    }
    const OwnCharacter& own = *state.own_character;
    if (own.alive == 0) co_return end(HuntEnd::Dead);
    const ovrid_client::terrain::SharedGrid grid = client_->terrain(own.map);
    if (!grid) co_return end(HuntEnd::LeftTheWorld);
    // The skipped ids were judged on the previous terrain, so another grid gives all of them a new
    // chance. On the first pass the list is still empty.
    if (grid != previous_grid_) {
      skip_.clear();
      previous_grid_ = grid;
    }
    const bool own_tile_safe = grid->safe_zone({own.x, own.y});

    std::optional<HuntTarget> target;
    if (!hunt_chooses()) target = chosen_target(state, *grid, mode_.target(), mode_.player_target());
    if (!target) {
      if (!auto_hunt_) co_return end(HuntEnd::NoChosenTarget);
      // Only a hunt with no current target stops in a safe zone. One that still has a target goes
      // on and may walk out to it.
      if (!current_ && own_tile_safe) co_return end(HuntEnd::InSafeZone);
      mode_ = mode_.handed_to_hunt();
      // Naming the current monster as preferred keeps the hunt on it when another one comes
      // nearer.
      const std::optional<ObjectId> preferred = current_ ? std::optional{current_->id} : std::nullopt;
      const auto* monster = pick_hunt_target(own, state.monsters, *grid, preferred, skip_);
      if (monster == nullptr) {
        // The pause keeps empty passes from following each other without a break. With the default
        // figures, an empty pass about 9.9 s after the last target still pauses, and the next, at
        // about 10.2 s, ends the hunt.
        if (timings_.clock->now() - last_target_time_ < timings_.give_up) {
          co_await pause(timings_.idle_pause);
          co_return std::nullopt;
        }
        Ending ending{HuntEnd::NothingFound, kills_, {}};
        co_return ending;
      }
      target = HuntTarget{monster->id, monster->map, monster->x, monster->y};
    }
    last_target_time_ = timings_.clock->now();
    // The count of unanswered swings survives from pass to pass for the same target and starts
    // again at 0 for a new one.
    if (!current_ || current_->id != target->id) current_ = CurrentTarget{target->id, 0};

    const items::WeaponPair weapons = items::equipped_weapons(state.inventory);
    const HuntAttack preferred = preferred_attack(settings_.current(), own);
    // Tested before the mana, so no potion is drunk for a skill the weapons cannot make.
    if (auto refusal = weapon_refusal(preferred, weapons)) co_return refused(std::move(*refusal));
    if (wants_mana_potion(preferred, own)) {
      if (const auto slot = items::mana_potion_slot(state.inventory)) {
        // After a successful drink the pass ends, because own still shows the old mana. A failed
        // one falls through, and the attack is chosen by the mana at hand.
        if (co_await drink(*slot, state.inventory.at(*slot), snapshot)) co_return std::nullopt;
      }
    }
    const HuntAttack attack = affordable_attack(preferred, own);
    // Short mana may have replaced the skill by the basic attack, which the weapons can refuse
    // even though they allowed the skill.
    if (auto refusal = weapon_refusal(attack, weapons)) co_return refused(std::move(*refusal));

    const std::uint8_t reach = attack_reach(attack, own.class_byte);
    // From a safe tile no attack is sent, even at a target within reach. The pass looks for steps
    // to take instead.
    if (within_reach(own, *target, reach) && !own_tile_safe) co_return co_await strike(attack, *target);
    co_return co_await approach(*grid, own, *target, reach);
  }

  // The one report of a hunt that ended by itself; a cancelled hunt sends none.
  asio::awaitable<void> report(Ending ending) {
    // The loop in run tests this before each pass, but the cancellation may have come during the
    // last one.
    if (co_await cancelled()) co_return;
    vocab::ActionOutcome::HuntEnded message{start_number_, static_cast<std::uint8_t>(ending.reason), ending.detail,
                                          std::move(ending.attack_name)};
    (void)report_.send(vocab::ActionOutcome{std::move(message)});
  }

 private:
  [[nodiscard]] bool hunt_chooses() const { return mode_.hunt_chooses_targets(); }

  // Reads until the queue is empty, so several gains between two passes are all counted in one
  // call. None means the hunt goes on.
  PassResult take_events() {
    for (;;) {
      auto event = events_.try_receive();
      if (event) {
        if (event->is<ClientEvent::ExpGained>()) {
          ++kills_;
          // Gains are counted in either kind of hunt, but only an auto-hunt ends by their number.
          if (auto_hunt_ && kills_ >= KILLS_THAT_END_A_HUNT) return end(HuntEnd::EnoughKills);
        }
        continue;
      }
      switch (event.error().kind) {
        // Falling behind does not end the hunt. Reading goes on with the events still to come, and
        // kills_ counts only gains actually received.
        case ovrid_client::sync::BroadcastErrorKind::Lagged: continue;
        case ovrid_client::sync::BroadcastErrorKind::Closed: return end(HuntEnd::ClientStopped);
        case ovrid_client::sync::BroadcastErrorKind::Empty: return std::nullopt;
      }
      return std::nullopt;
    }
  }

  static PassResult refused(items::RangedRefusal refusal) {
    Ending ending{HuntEnd::WrongWeapons, refusal.reason, std::move(refusal.name)};
    return ending;
  }

  asio::awaitable<void> pause(HuntTimings::Duration duration) {
    co_await timings_.clock->wait_until(timings_.clock->now() + duration);
  }

  // Uses the potion and reports it; true when it was drunk.
  asio::awaitable<bool> drink(std::uint8_t slot, ovrid_client::proto::msg::ItemRecord potion, client::Snapshot seen) {
    auto used = co_await client_->use_item(slot);
    // Taken before the result is moved into the outcome, which is sent for a failed use as well.
    const bool drunk = used.has_value();
    vocab::ActionOutcome::UseItem outcome{std::move(used), std::move(potion)};
    (void)outcomes_.send(vocab::ActionOutcome{std::move(outcome)});
    // Without this wait the next pass could still read the old mana and drink a second potion.
    if (drunk) co_await await_newer_than(seen);
    co_return drunk;
  }

  // Until the snapshot is another than the one the potion was chosen by, or the potion wait is
  // over. A snapshot that came before the use's answer counts: it may already show the mana.
  asio::awaitable<void> await_newer_than(client::Snapshot seen) {
    using namespace asio::experimental::awaitable_operators;
    // Fixed once before the loop, so a wake-up that brings no different snapshot does not lengthen
    // the wait.
    const auto deadline = timings_.clock->now() + timings_.potion_wait;
    while (client_->build_snapshot() == seen) {
      // Whichever finishes first cancels the other. Index 0 of the result is the snapshot side, so
      // a null fresh means that the deadline passed.
      auto first = co_await (client_->next_snapshot() || timings_.clock->wait_until(deadline));
      const auto* fresh = std::get_if<0>(&first);
      if (fresh == nullptr || !*fresh) co_return;
    }
  }

  asio::awaitable<std::optional<AttackError>> send_attack(const HuntAttack& attack, const HuntTarget& target) {
    using Spec = client::AttackSpec;
    // When the hunt chooses, an area skill is cast without naming a target. Against a chosen
    // target it goes through attack below, with the target's id.
    if (attack.kind == AttackKind::CasterArea && hunt_chooses()) {
      auto answer = co_await client_->cast_area_skill(attack.skill->number);
      if (answer) co_return std::nullopt;
      co_return answer.error();
    }
    Spec spec{Spec::Plain{target.id}};
    // Both skill kinds come from preferred_attack with a skill set, so only a Basic attack has the
    // null pointer, and it keeps the plain form.
    if (attack.kind == AttackKind::SingleTarget) spec = Spec{Spec::OnTarget{target.id, attack.skill->number}};
    if (attack.kind == AttackKind::CasterArea) spec = Spec{Spec::CasterArea{true, target.id, attack.skill->number}};
    auto answer = co_await client_->attack(std::move(spec));
    if (answer) co_return std::nullopt;
    co_return answer.error();
  }

  asio::awaitable<PassResult> strike(const HuntAttack& attack, const HuntTarget& target) {
    const std::optional<AttackError> error = co_await send_attack(attack, target);
    if (!error) {
      // An answered swing clears the count, so only unanswered swings in a row add up.
      current_ = CurrentTarget{target.id, 0};
      co_return std::nullopt;
    }
    switch (error->kind()) {
      case AttackError::NotInWorld: co_return end(HuntEnd::LeftTheWorld);
      case AttackError::Dead: co_return end(HuntEnd::Dead);
      case AttackError::ClientStopped: co_return end(HuntEnd::ClientStopped);
      // The target is kept; the pause gives the walk time to finish before the next try.
      case AttackError::Walking: co_await pause(timings_.walking_pause); break;
      case AttackError::TargetIsNpc: skip(target.id); break;
      case AttackError::NoReplyToSwing: unanswered_swing(target.id); break;
      // These neither skip the target nor change its count. The next pass decides again from a
      // newer snapshot.
      case AttackError::TargetNotInView:
      case AttackError::TargetOutOfReach:
      case AttackError::NoSuchSkill:
      case AttackError::NotEnoughMp:
      case AttackError::Superseded: break;
    }
    co_return std::nullopt;
  }

  void unanswered_swing(ObjectId id) {
    if (current_ && current_->id == id) {
      ++current_->no_replies;
    } else {
      current_ = CurrentTarget{id, 1};
    }
    // Two unanswered swings keep the target and the third gives it up. The call empties current_,
    // so it must not be read afterwards.
    if (current_->no_replies >= SWINGS_WITHOUT_REPLY) skip(id);
  }

  asio::awaitable<PassResult> approach(const ovrid_client::terrain::TerrainGrid& grid, const OwnCharacter& own,
                                       const HuntTarget& target, std::uint8_t reach) {
    const region::StepResult path = region::path_for_hunt(grid, {own.x, own.y}, {target.x, target.y}, reach);
    // Without a path or a step to take, the same target would stall each following pass, so it is
    // skipped.
    if (!path || path->empty()) {
      skip(target.id);
      co_return std::nullopt;
    }
    // Of a path of 10 steps the first 4 are sent, of a path of 3 all of them.
    std::vector<region::Direction> steps(path->begin(),
                                         path->begin() + static_cast<std::ptrdiff_t>(std::min(path->size(), STEPS_PER_WALK)));
    const auto walked = co_await client_->walk(std::move(steps));
    if (walked) co_return std::nullopt;
    switch (walked.error().kind()) {
      case WalkError::NotInWorld:
      case WalkError::Interrupted: co_return end(HuntEnd::LeftTheWorld);
      // Another walk or a hold takes precedence: the hunt ends instead of sending further steps
      // against it.
      case WalkError::Superseded:
      case WalkError::HeldInPlace: co_return end(HuntEnd::WalkStopped);
      case WalkError::Dead: co_return end(HuntEnd::Dead);
      case WalkError::ClientStopped: co_return end(HuntEnd::ClientStopped);
      case WalkError::NoSteps:
      case WalkError::NoTerrain:
      case WalkError::Blocked: break;
    }
    // Reached only by the walk errors that leave the hunt itself able to go on. Another target may
    // still be reachable.
    skip(target.id);
    co_return std::nullopt;
  }

  // Not chosen again; a skipped chosen target also lets the hunt choose its own.
  void skip(ObjectId id) {
    if (std::ranges::find(skip_, id) == skip_.end()) skip_.push_back(id);
    current_.reset();
    // This lasts for the rest of the hunt. Without auto_hunt_ the next pass then finds no target
    // and ends with NoChosenTarget.
    if (!hunt_chooses() && id == mode_.target()) mode_ = mode_.handed_to_hunt();
  }

  std::shared_ptr<client::Client> client_;
  OutcomeSender report_;
  OutcomeSender outcomes_;
  HuntSettingsReceiver settings_;
  HuntTimings timings_;
  std::uint64_t start_number_;
  vocab::HuntMode mode_;
  bool auto_hunt_;
  client::EventReceiver events_;
  // The character's map_changes at the start. A different value later ends the hunt, even if the
  // character is back on the same map.
  std::uint64_t start_counter_ = 0;
  // Empty before the first target and after a skip, which is also what lets a pass end in a safe
  // zone.
  std::optional<CurrentTarget> current_;
  SkipSet skip_;
  ovrid_client::terrain::SharedGrid previous_grid_;
  client::ClientClock::time_point last_target_time_{};
  std::uint8_t kills_ = 0;
};

}  // namespace

asio::awaitable<void> run(HuntStart start) {
  Hunt hunt(std::move(start));
  // An ending from begin bypasses the loop and is reported like one from a pass.
  PassResult ended = co_await hunt.begin();
  while (!ended) {
    if (co_await cancelled()) co_return;
    ended = co_await hunt.pass();
  }
  co_await hunt.report(std::move(*ended));
}

}  // namespace ovrid_gui::hunt
