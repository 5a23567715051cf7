#pragma once
// The one swing that waits for its turn or for the server's answer, and the area skills whose
// hits were already reported when they were sent.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "ovrid_client/client/command.hpp"
#include "ovrid_client/client/replies.hpp"

namespace ovrid_client::client {

struct PendingCast {
  using Clock = std::chrono::steady_clock;

  Clock::time_point deadline{};  // the turn while waiting, the answer limit once sent
  ReplySender<std::uint16_t, AttackError> reply;
  AttackSpec spec{AttackSpec::Plain{}};
  bool awaiting = false;  // sent; its answer is awaited

  // Whether our own use of `skill` answers this swing: a caster-area or tile swing of that skill.
  [[nodiscard]] bool matches(std::uint8_t skill) const;
  [[nodiscard]] bool awaits_skill_40() const { return awaiting && matches(40); }
  // Whether damage to `target` answers this swing: a plain, on-target or aimed caster-area swing at it.
  [[nodiscard]] bool hits(ObjectId target) const;
};

// Takes the swing out of its slot and answers it; nothing happens without one.
void answer_pending_cast(std::optional<PendingCast>& slot, ReplyTo<std::uint16_t, AttackError> answer);

// First in, first out: (skill, expiry).
class RecentCasts {
 public:
  using Clock = std::chrono::steady_clock;

  void record(std::uint8_t skill, Clock::time_point expiry);
  void drop_expired(Clock::time_point now);
  // Drops the expired entries, then removes the oldest entry of `skill`; whether there was one.
  [[nodiscard]] bool take(std::uint8_t skill, Clock::time_point now);
  [[nodiscard]] std::size_t size() const { return entries_.size(); }

 private:
  std::deque<std::pair<std::uint8_t, Clock::time_point>> entries_;
};

}  // namespace ovrid_client::client
