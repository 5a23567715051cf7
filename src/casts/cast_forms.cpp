/*
 * Maps a skill number to its effect form through a table built at compile time, and a form to its
 * running time. The sparse skill rows are spread into an array with one entry per skill, so a
 * lookup is a range check and an index. Durations come from a second table by kind, except for
 * three kinds whose variant decides.
 */
#include "casts/cast_forms.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace ovrid_gui::casts {
namespace {

constexpr std::uint8_t FIRST_SKILL = 1;
constexpr std::uint8_t LAST_SKILL = 65;

struct SkillRow {
  std::uint8_t skill;
  CastForm form;
};

// Every skill with an effect; the others show none.
constexpr std::array SKILL_ROWS{
    SkillRow{1, {13, 0}},  SkillRow{2, {9, 0}},   SkillRow{3, {12, 0}},  SkillRow{4, {8, 0}},
    SkillRow{5, {10, 0}},  SkillRow{6, {5, 0}},   SkillRow{7, {14, 0}},  SkillRow{8, {17, 0}},
    SkillRow{9, {3, 0}},   SkillRow{10, {1, 0}},  SkillRow{11, {21, 1}}, SkillRow{12, {11, 0}},
    SkillRow{13, {18, 0}}, SkillRow{14, {2, 0}},  SkillRow{16, {16, 0}}, SkillRow{17, {7, 0}},
    SkillRow{19, {19, 0}}, SkillRow{20, {19, 1}}, SkillRow{21, {19, 2}}, SkillRow{22, {19, 3}},
    SkillRow{23, {19, 4}}, SkillRow{24, {27, 0}}, SkillRow{26, {15, 0}}, SkillRow{27, {15, 1}},
    SkillRow{28, {15, 2}}, SkillRow{40, {4, 0}},  SkillRow{41, {0, 0}},  SkillRow{42, {22, 0}},
    SkillRow{43, {20, 0}}, SkillRow{48, {15, 3}}, SkillRow{51, {28, 0}}, SkillRow{52, {29, 0}},
    SkillRow{55, {19, 5}}, SkillRow{56, {21, 0}}, SkillRow{60, {23, 0}}, SkillRow{61, {24, 0}},
    SkillRow{65, {25, 0}},
};

// Indexed by skill - 1, kind NO_CAST for a skill without an effect.
constexpr std::array<CastForm, LAST_SKILL> FORMS = [] {
  std::array<CastForm, LAST_SKILL> forms{};
  // A row with a skill outside 1 to 65 would index past the array and fail to compile; a skill
  // listed twice would keep its last row.
  for (const SkillRow& row : SKILL_ROWS) forms[row.skill - FIRST_SKILL] = row.form;
  return forms;
}();

// Keeps the kinds that skill_cast returns within the range cast_duration accepts, so none of them
// reaches its abort.
static_assert(std::ranges::all_of(SKILL_ROWS, [](const SkillRow& row) { return row.form.kind < CAST_KIND_COUNT; }));
static_assert(FORMS[40 - 1] == CastForm{NOVA_KIND, 0});

// Milliseconds of the kinds whose length does not depend on the variant; 0 marks the others.
constexpr std::array<std::uint16_t, CAST_KIND_COUNT> FIXED_MS{
    500, 900, 1000, 700, 0,    900, 900, 450, 650, 900, 3600, 700, 500, 900, 1000, 0,
    1000, 3200, 1000, 0, 700, 600, 900, 600, 1100, 1000, 320, 450, 1000, 550, 1200, 1000,
};

std::uint16_t variant_ms(std::uint8_t kind, std::uint8_t variant) {
  switch (kind) {
    case NOVA_KIND:
      // 40 ms more per level up to 12: variant 5 runs 1300 ms, variant 12 and above 1580 ms.
      return static_cast<std::uint16_t>(1100 + 40 * std::min<unsigned>(variant, 12));
    case 15:
      return variant == 1 ? 1500 : variant == 3 ? 1200 : 900;
    case 19:
      switch (variant) {
        case 1: return 400;
        case 4:
        case 5: return 550;
        default: return 450;
      }
    default:
      // The zeros in the table stand at 4, 15 and 19, the kinds handled above. A kind with a zero
      // there and no case here would get no running time, and Cast::progress divides by it.
      return FIXED_MS[kind];
  }
}

}  // namespace

std::optional<CastForm> skill_cast(std::uint8_t skill) {
  // Must come before the lookup: skill 0 would give index -1.
  if (skill < FIRST_SKILL || skill > LAST_SKILL) return std::nullopt;
  const CastForm form = FORMS[skill - FIRST_SKILL];
  if (form.kind == NO_CAST) return std::nullopt;
  return form;
}

bool is_arrow_cast(std::uint8_t skill) {
  const auto form = skill_cast(skill);
  return form && is_arrow_kind(form->kind);
}

std::chrono::milliseconds cast_duration(std::uint8_t kind, std::uint8_t variant) {
  // Stops the program before a bad kind can read past the end of FIXED_MS.
  if (kind >= CAST_KIND_COUNT) std::abort();
  return std::chrono::milliseconds{variant_ms(kind, variant)};
}

}  // namespace ovrid_gui::casts
