// Look files through the parser and the attack lines, as the arts loader reads them. Whatever the
// bytes, a look that reads is a whole picture whose every used letter has a colour, its attack
// parts lie on the picture, and a fault is one report line that stays one line once escaped.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "arts/look_report.hpp"
#include "arts/parse/attack_lines.hpp"
#include "arts/parse/look_file.hpp"
#include "text/utf8.hpp"

namespace {

namespace arts = ovrid_gui::arts;
namespace parse = ovrid_gui::arts::parse;

void check_message(const parse::LookFault& fault) {
  const std::string shown = arts::escape_controls(fault.message);
  if (fault.message.empty() || !ovrid_gui::text::is_utf8(shown)) std::abort();
  for (const char c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) std::abort();
  }
}

void check_look(const parse::ParsedLook& look) {
  if (look.rows.empty() || look.width() == 0) std::abort();
  bool coloured = false;
  for (const std::string& row : look.rows) {
    if (row.size() != look.width()) std::abort();
    for (const char c : row) {
      if (c == '.') continue;
      const int slot = arts::palette_slot(c);
      if (slot < 0 || !look.colours[static_cast<std::size_t>(slot)]) std::abort();
      coloured = true;
    }
  }
  if (!coloured) std::abort();
}

void check_attack(const parse::ParsedLook& look, const parse::AttackLines& lines) {
  for (const arts::CellRect& part : lines.parts) {
    if (part.left > part.right || part.right >= look.width() || part.top > part.bottom || part.bottom >= look.height()) {
      std::abort();
    }
  }
  const arts::LookAttack attack = arts::LookAttack::from_lines(lines);
  if ((attack.kind == arts::AttackKind::Lunge) != attack.part.empty()) std::abort();
  if (attack.grip.x < 0 || attack.grip.y < 0 || attack.grip.x > static_cast<float>(look.width()) ||
      attack.grip.y > static_cast<float>(look.height())) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto look = parse::parse_look(bytes);
  if (!look) {
    check_message(look.error());
    return 0;
  }
  check_look(*look);
  const auto attack = parse::parse_attacks(*look, look->width(), look->height());
  if (!attack) {
    check_message(attack.error());
  } else if (*attack) {
    check_attack(*look, **attack);
  }
  return 0;
}
