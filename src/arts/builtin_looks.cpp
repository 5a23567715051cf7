#include "arts/builtin_looks.hpp"

#include <algorithm>

#include "arts/builtin_pictures.hpp"

namespace ovrid_gui::arts {
namespace {

namespace p = pictures;

constexpr MobLookRow row(const BuiltinLook& look, std::uint16_t id) { return {{id, 0}, 1, look.name, look.look}; }
constexpr MobLookRow row(const BuiltinLook& look, std::uint16_t id, std::uint16_t second) {
  return {{id, second}, 2, look.name, look.look};
}

// The looks in the order of MOB_LOOKS, then the skull looks.
constexpr std::array<const BuiltinLook*, 125> ALL_LOOKS{
    &p::bull_fighter, &p::hound, &p::torva_dragon, &p::spider, &p::elite_bull_fighter, &p::lich, &p::giant,
    &p::skeleton, &p::hell_hound, &p::poison_bull, &p::thunder_lich, &p::dark_knight, &p::ghost, &p::larva,
    &p::hell_spider, &p::skeleton_archer, &p::skeleton_captain, &p::cyclops, &p::gorgon, &p::goblin,
    &p::chain_scorpion, &p::beetle, &p::hunter, &p::forest_monster, &p::orox, &p::stone_golem, &p::elite_goblin,
    &p::yeti, &p::elite_yeti, &p::assassin, &p::ice_monster, &p::gallund, &p::ice_worm, &p::ice_queen,
    &p::cursed_wizard, &p::death_gorgon, &p::shadow, &p::devil, &p::balrog, &p::poison_shadow, &p::death_knight,
    &p::death_cow, &p::ulvaran, &p::selko, &p::valkyrie, &p::lizard_king, &p::hydra, &p::great_ulvaran,
    &p::silver_valkyrie, &p::iron_wheel, &p::moraketh, &p::dervak, &p::bloody_wolf, &p::beam_knight, &p::mutant,
    &p::death_beam_knight, &p::ossivane, &p::queen_vellora, &p::mega_crust, &p::phantom_knight, &p::brulok,
    &p::alpha_crust, &p::great_brulok, &p::dark_phoenix, &p::masked_archer, &p::masked_warrior, &p::cursed_king,
    &p::metal_balrog, &p::golden_torva_dragon, &p::red_dragon, &p::golden_titan, &p::golden_soldier, &p::death_king,
    &p::death_bone, &p::tuka, &p::hero_poison_troll, &p::jungle_lifeform, &p::jungle_assassin, &p::jungle_brute,
    &p::jungle_dryad, &p::jungle_summoner, &p::spiked_hammer_scout, &p::spear_scout, &p::magic_bow_scout,
    &p::dark_blood_werewolf, &p::hero_scout, &p::hero_blood_werewolf, &p::dark_defender, &p::dark_sweeper,
    &p::mad_demon, &p::split_horn_wolf, &p::gold_armor_beast, &p::orc, &p::blade_hunter, &p::ice_assassin,
    &p::berserk_giant, &p::slaughterer, &p::masked_witch, &p::poison_walker, &p::angel_of_fear, &p::ysa, &p::gorm,
    &p::tevi, &p::rosa, &p::aldric, &p::brom, &p::vault_keeper, &p::pet_trainer, &p::miriel, &p::bohn, &p::morvan,
    &p::chaos_goblin, &p::dafi, &p::mela, &p::kilara, &p::archangel_messenger, &p::guild_master, &p::archangel,
    &p::wenda, &p::beltrane, &p::colvern, &p::skull_soldier, &p::skull_beast, &p::skull_knight, &p::skull_sorcerer,
};

constexpr std::array<LookAttackEntry, 104> collect_attacks() {
  std::array<LookAttackEntry, 104> entries{};
  std::size_t n = 0;
  for (const BuiltinLook* look : ALL_LOOKS) {
    if (look->attack) entries[n++] = {look->look, *look->attack};
  }
  return entries;
}

constexpr std::size_t count_attacks() {
  return static_cast<std::size_t>(std::ranges::count_if(ALL_LOOKS, [](const BuiltinLook* l) { return l->attack.has_value(); }));
}

constexpr bool names_unique() {
  for (std::size_t i = 0; i < ALL_LOOKS.size(); ++i) {
    for (std::size_t j = i + 1; j < ALL_LOOKS.size(); ++j) {
      if (ALL_LOOKS[i]->name == ALL_LOOKS[j]->name) return false;
    }
  }
  return true;
}

// 10 to 20 cells wide, 7 to 19 rows high, all rows as long as the first.
constexpr bool sizes_in_range() {
  return std::ranges::all_of(ALL_LOOKS, [](const BuiltinLook* l) {
    const PictureRows rows = l->look.rows;
    const std::size_t width = rows.front().size();
    return width >= 10 && width <= 20 && rows.size() >= 7 && rows.size() <= 19 &&
           std::ranges::all_of(rows, [width](std::string_view r) { return r.size() == width; });
  });
}

// Every part rectangle lies inside its picture and covers at least one coloured cell.
constexpr bool parts_cover_pixels() {
  return std::ranges::all_of(ALL_LOOKS, [](const BuiltinLook* l) {
    if (!l->attack) return true;
    const PictureRows rows = l->look.rows;
    return std::ranges::all_of(l->attack->part, [&](const CellRect& r) {
      if (r.left > r.right || r.top > r.bottom || r.bottom >= rows.size() || r.right >= rows.front().size()) {
        return false;
      }
      for (std::uint32_t y = r.top; y <= r.bottom; ++y) {
        for (std::uint32_t x = r.left; x <= r.right; ++x) {
          if (palette_slot(rows[y][x]) >= 0) return true;
        }
      }
      return false;
    });
  });
}

static_assert(count_attacks() == 104);
static_assert(names_unique());
static_assert(sizes_in_range());
static_assert(parts_cover_pixels());

}  // namespace

constexpr std::array<MobLookRow, 121> MOB_LOOKS{{
    row(p::bull_fighter, 0),         row(p::hound, 1),
    row(p::torva_dragon, 2),         row(p::spider, 3),
    row(p::elite_bull_fighter, 4),   row(p::lich, 6),
    row(p::giant, 7),                row(p::skeleton, 14),
    row(p::hell_hound, 5),           row(p::poison_bull, 8),
    row(p::thunder_lich, 9),         row(p::dark_knight, 10),
    row(p::ghost, 11),               row(p::larva, 12),
    row(p::hell_spider, 13),         row(p::skeleton_archer, 15),
    row(p::skeleton_captain, 16),    row(p::cyclops, 17),
    row(p::gorgon, 18),              row(p::goblin, 26),
    row(p::chain_scorpion, 27),      row(p::beetle, 28),
    row(p::hunter, 29),              row(p::forest_monster, 30),
    row(p::orox, 31),                row(p::stone_golem, 32),
    row(p::elite_goblin, 33),        row(p::yeti, 19),
    row(p::elite_yeti, 20),          row(p::assassin, 21),
    row(p::ice_monster, 22),         row(p::gallund, 23),
    row(p::ice_worm, 24),            row(p::ice_queen, 25),
    row(p::cursed_wizard, 34),       row(p::death_gorgon, 35),
    row(p::shadow, 36),              row(p::devil, 37),
    row(p::balrog, 38),              row(p::poison_shadow, 39),
    row(p::death_knight, 40),        row(p::death_cow, 41),
    row(p::ulvaran, 45),             row(p::selko, 46),
    row(p::valkyrie, 47),            row(p::lizard_king, 48),
    row(p::hydra, 49),               row(p::great_ulvaran, 51),
    row(p::silver_valkyrie, 52),     row(p::iron_wheel, 57),
    row(p::moraketh, 58),            row(p::dervak, 59),
    row(p::bloody_wolf, 60),         row(p::beam_knight, 61),
    row(p::mutant, 62),              row(p::death_beam_knight, 63),
    row(p::ossivane, 69),            row(p::queen_vellora, 70),
    row(p::mega_crust, 71),          row(p::phantom_knight, 72),
    row(p::brulok, 73),              row(p::alpha_crust, 74),
    row(p::great_brulok, 75),        row(p::dark_phoenix, 76, 77),
    row(p::masked_archer, 64),       row(p::masked_warrior, 65),
    row(p::cursed_king, 66),         row(p::metal_balrog, 67),
    row(p::golden_torva_dragon, 43), row(p::red_dragon, 44),
    row(p::golden_titan, 53),        row(p::golden_soldier, 54, 151),
    row(p::death_king, 55),          row(p::death_bone, 56),
    row(p::tuka, 150),               row(p::hero_poison_troll, 304),
    row(p::jungle_lifeform, 305),    row(p::jungle_assassin, 306),
    row(p::jungle_brute, 307),       row(p::jungle_dryad, 308),
    row(p::jungle_summoner, 309),    row(p::spiked_hammer_scout, 310),
    row(p::spear_scout, 311),        row(p::magic_bow_scout, 312),
    row(p::dark_blood_werewolf, 313), row(p::hero_scout, 314),
    row(p::hero_blood_werewolf, 315), row(p::dark_defender, 316),
    row(p::dark_sweeper, 317),       row(p::mad_demon, 350),
    row(p::split_horn_wolf, 351),    row(p::gold_armor_beast, 352),
    row(p::orc, 353),                row(p::blade_hunter, 354),
    row(p::ice_assassin, 355),       row(p::berserk_giant, 356),
    row(p::slaughterer, 357),        row(p::masked_witch, 358),
    row(p::poison_walker, 359),      row(p::angel_of_fear, 360),
    row(p::ysa, 255),                row(p::gorm, 251),
    row(p::tevi, 254),               row(p::rosa, 253),
    row(p::aldric, 250),             row(p::brom, 230),
    row(p::vault_keeper, 240),       row(p::pet_trainer, 226),
    row(p::miriel, 242),             row(p::bohn, 243),
    row(p::morvan, 237),             row(p::chaos_goblin, 238),
    row(p::dafi, 245),               row(p::mela, 244),
    row(p::kilara, 246),             row(p::archangel_messenger, 233),
    row(p::guild_master, 241),       row(p::archangel, 232),
    row(p::wenda, 368),              row(p::beltrane, 369),
    row(p::colvern, 370),
}};

constexpr std::array<BuiltinLook, 4> SKULL_LOOKS{p::skull_soldier, p::skull_beast, p::skull_knight, p::skull_sorcerer};

constexpr std::array<LookAttackEntry, 104> LOOK_ATTACKS = collect_attacks();

namespace {

// The table and the look list agree row by row, and no class is listed twice.
constexpr bool rows_follow_the_looks() {
  for (std::size_t i = 0; i < MOB_LOOKS.size(); ++i) {
    if (MOB_LOOKS[i].name != ALL_LOOKS[i]->name) return false;
  }
  for (std::size_t i = 0; i < MOB_LOOKS.size(); ++i) {
    for (std::uint16_t id : MOB_LOOKS[i].ids()) {
      for (std::size_t j = i + 1; j < MOB_LOOKS.size(); ++j) {
        if (std::ranges::find(MOB_LOOKS[j].ids(), id) != MOB_LOOKS[j].ids().end()) return false;
      }
    }
  }
  return true;
}
static_assert(rows_follow_the_looks());

}  // namespace

std::optional<Look> builtin_look(std::string_view name) {
  for (const BuiltinLook* look : ALL_LOOKS) {
    if (look->name == name) return look->look;
  }
  return std::nullopt;
}

const MobLookRow* mob_look_row(std::uint16_t monster_class) {
  for (const MobLookRow& r : MOB_LOOKS) {
    if (std::ranges::find(r.ids(), monster_class) != r.ids().end()) return &r;
  }
  return nullptr;
}

}  // namespace ovrid_gui::arts
