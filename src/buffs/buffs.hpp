#pragma once
// The running buffs of the own character and of the own summons. A buff list holds at most one
// entry per kind; an entry points at its row of BUFF_KINDS, so two entries are of the same kind
// exactly when they point at the same row.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "vocab/instant.hpp"
#include "ovrid_client/object_id.hpp"

namespace ovrid_gui::buffs {

using vocab::Instant;
using ovrid_client::ObjectId;

struct BuffKind {
  std::uint64_t duration = 0;  // seconds; 0 for the potion, whose end comes from the snapshot
  std::int32_t marker = 0;     // 0 for the skill buffs, -1 for the speed potion
  std::uint8_t code = 0;       // the skill's effect code
  std::string_view name;
  std::string_view effect;
  std::uint8_t index = 0;  // the icon's picture
};

inline constexpr std::int32_t SKILL_MARKER = 0;
inline constexpr std::int32_t POTION_MARKER = -1;

inline constexpr std::array<BuffKind, 5> BUFF_KINDS{{
    {120, SKILL_MARKER, 16, "守护之魂", "受到的伤害减少", 2},
    {120, SKILL_MARKER, 27, "守护之光", "防御力提升", 0},
    {120, SKILL_MARKER, 28, "战神之力", "攻击力提升", 1},
    {120, SKILL_MARKER, 48, "生命之光", "生命上限提升", 3},
    {0, POTION_MARKER, 0, "酒", "攻击速度、魔法速度提升", 4},
}};
inline constexpr const BuffKind& POTION_KIND = BUFF_KINDS[4];

struct BuffEntry {
  const BuffKind* kind = nullptr;
  Instant start;
  Instant until;
  friend bool operator==(const BuffEntry&, const BuffEntry&) = default;
};
using BuffList = std::vector<BuffEntry>;

struct SummonBuffs {
  ObjectId summon = 0;
  BuffList list;
  friend bool operator==(const SummonBuffs&, const SummonBuffs&) = default;
};
// At most one element per summon, in the order the first buff reached each.
using SummonBuffLists = std::vector<SummonBuffs>;

// The skill buff row of an effect code: 16, 27, 28 and 48 have one.
[[nodiscard]] const BuffKind* kind_of_code(std::uint8_t code);

// Adds the buff of `code`, or restarts it in its place for another 120 s; other codes do nothing.
void add_buff(BuffList& list, std::uint8_t code, Instant now);
// The same on the list of one summon, made when missing; only 27 and 28 reach summons.
void buffs_of(SummonBuffLists& lists, ObjectId summon, std::uint8_t code, Instant now);
[[nodiscard]] const BuffList* list_of(const SummonBuffLists& lists, ObjectId summon);
void remove_code(BuffList& list, std::uint8_t code);
void remove_potion(BuffList& list);
// Keeps the entries whose end lies strictly after `now`.
void expire(BuffList& list, Instant now);

// The potion entry follows the own character's speed effect: present with its end while that
// lies after `now`, restarted when the end moves, gone once it is absent or passed.
void sync_potion(BuffList& list, std::optional<Instant> speed_until, Instant now);

// Keeps the lists of the given summons only; `all_known` false (some summon's id not known yet)
// keeps everything this frame.
void prune_summons(SummonBuffLists& lists, std::span<const ObjectId> summons, bool all_known);

}  // namespace ovrid_gui::buffs
