/*
 * Keeps buff lists current as effects arrive, run out or vanish. Skill buffs enter by effect code
 * and end by the clock, while the potion entry is copied from a given end time. Summons share the
 * same list code, one list each.
 */
#include "buffs/buffs.hpp"

#include <algorithm>
#include <chrono>

namespace ovrid_gui::buffs {
namespace {

bool is_potion(const BuffEntry& entry) { return entry.kind->marker == POTION_MARKER; }

}  // namespace

const BuffKind* kind_of_code(std::uint8_t code) {
  // The potion row has code 0, so without the marker test code 0 would find it.
  const auto found = std::ranges::find_if(
      BUFF_KINDS, [code](const BuffKind& kind) { return kind.marker == SKILL_MARKER && kind.code == code; });
  return found == BUFF_KINDS.end() ? nullptr : &*found;
}

void add_buff(BuffList& list, std::uint8_t code, Instant now) {
  const BuffKind* kind = kind_of_code(code);
  if (!kind) return;
  const Instant until = now + std::chrono::seconds(kind->duration);
  const auto found = std::ranges::find(list, kind, &BuffEntry::kind);
  if (found != list.end()) {
    found->start = now;
    found->until = until;
  } else {
    list.push_back({kind, now, until});
  }
}

void buffs_of(SummonBuffLists& lists, ObjectId summon, std::uint8_t code, Instant now) {
  // Checked before the lookup, so that other codes leave no empty list behind.
  if (code != 27 && code != 28) return;
  auto found = std::ranges::find(lists, summon, &SummonBuffs::summon);
  // The insert may move the elements, so its returned iterator replaces the old one.
  if (found == lists.end()) found = lists.insert(lists.end(), SummonBuffs{summon, {}});
  add_buff(found->list, code, now);
}

const BuffList* list_of(const SummonBuffLists& lists, ObjectId summon) {
  const auto found = std::ranges::find(lists, summon, &SummonBuffs::summon);
  // Points into the vector, so it holds only until `lists` changes. A summon whose buffs have all
  // expired still gives an empty list, not null.
  return found == lists.end() ? nullptr : &found->list;
}

void remove_code(BuffList& list, std::uint8_t code) {
  std::erase_if(list, [code](const BuffEntry& entry) {
    return entry.kind->marker == SKILL_MARKER && entry.kind->code == code;
  });
}

void remove_potion(BuffList& list) { std::erase_if(list, is_potion); }

void expire(BuffList& list, Instant now) {
  std::erase_if(list, [now](const BuffEntry& entry) { return !(entry.until > now); });
}

void sync_potion(BuffList& list, std::optional<Instant> speed_until, Instant now) {
  if (!speed_until || !(*speed_until > now)) {
    remove_potion(list);
    return;
  }
  const auto found = std::ranges::find_if(list, is_potion);
  if (found == list.end()) {
    list.push_back({&POTION_KIND, now, *speed_until});
  } else if (found->until != *speed_until) {
    // Reached only when the end differs; an unchanged end keeps the first start.
    found->start = now;
    found->until = *speed_until;
  }
}

void prune_summons(SummonBuffLists& lists, std::span<const ObjectId> summons, bool all_known) {
  if (!all_known) return;
  std::erase_if(lists, [summons](const SummonBuffs& buffs) { return std::ranges::find(summons, buffs.summon) == summons.end(); });
}

}  // namespace ovrid_gui::buffs
