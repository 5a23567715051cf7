/*
 * Turns the setting lines that the look parser has set aside into one checked attack.
 * parse_attacks feeds them to a Reader in file order; each line is checked by itself against the
 * picture, and finish() then checks the combination, which cannot be judged earlier because the
 * lines may come in any order. The first fault ends the work. LookAttack::from_lines makes the
 * final attack out of the result.
 */
#include "arts/parse/attack_lines.hpp"

#include <array>
#include <cmath>

#include "text/numbers.hpp"

namespace ovrid_gui::arts {

// Carries over only the fields that the kind uses. Lunge leaves the switch and shares the return
// at the end, which also gives the function a result for a value outside the enum.
LookAttack LookAttack::from_lines(const parse::AttackLines& lines) {
  switch (lines.kind) {
    case AttackKind::Over:
    case AttackKind::Up:
      return {lines.kind, lines.parts, lines.grip.value_or(Grip{}), lines.under};
    case AttackKind::Shoot:
      return {AttackKind::Shoot, lines.parts, {}, std::nullopt};
    case AttackKind::Lunge:
      break;
  }
  return {AttackKind::Lunge, {}, {}, std::nullopt};
}

namespace parse {
namespace {

std::string on_line(std::size_t line) { return "line " + std::to_string(line) + ": "; }

std::string picture_size(std::uint32_t width, std::uint32_t height) {
  return std::to_string(width) + "×" + std::to_string(height);
}

// Every token of the value as a number; none when one of them is not a number.
template <typename Number, auto next>
std::optional<std::vector<Number>> numbers(std::string_view value) {
  std::vector<Number> out;
  text::Tokenizer tokens(value);
  while (true) {
    // Two levels of optional: an empty outer one means a token that is not a number, an empty
    // inner one means that the tokens have run out.
    const auto number = next(tokens);
    if (!number) return std::nullopt;
    if (!*number) return out;
    out.push_back(**number);
  }
}

std::optional<AttackKind> attack_kind(std::string_view word) {
  if (word == "lunge") return AttackKind::Lunge;
  if (word == "over") return AttackKind::Over;
  if (word == "up") return AttackKind::Up;
  if (word == "shoot") return AttackKind::Shoot;
  return std::nullopt;
}

// Collects the lines of one look. Call line() for each setting, then finish() once, which empties
// the reader.
class Reader {
 public:
  Reader(const ParsedLook& look, std::uint32_t width, std::uint32_t height)
      : look_(look), width_(width), height_(height) {}

  // Whatever is not part, grip or attack is read as under. This relies on the look parser storing
  // just these four keys, so a new key needs its own branch here.
  std::optional<LookFault> line(const SettingLine& setting) {
    if (setting.key == "part") return part(setting.value, setting.line);
    if (setting.key == "grip") return grip(setting.value, setting.line);
    if (setting.key == "attack") return attack(setting.value, setting.line);
    return under(setting.value, setting.line);
  }

  // Callable only on an rvalue, because it moves the parts out of the reader.
  std::expected<std::optional<AttackLines>, LookFault> finish() && {
    const bool extras = !parts_.empty() || grip_ || under_ != 0;
    // parse_attacks comes here only with at least one line read, so a missing kind means that the
    // others stand alone.
    if (!has_kind_) {
      return std::unexpected(LookFault{LookError::NoAttackLine, "part, grip or under without an attack line"});
    }
    switch (kind_) {
      case AttackKind::Lunge:
        if (extras) return std::unexpected(LookFault{LookError::LungeTakesNothing, "lunge takes no part, grip or under"});
        break;
      case AttackKind::Shoot:
        if (parts_.empty()) return std::unexpected(LookFault{LookError::ShootNeedsPart, "shoot needs a part"});
        if (grip_ || under_ != 0) {
          return std::unexpected(LookFault{LookError::ShootTakesNoGrip, "shoot takes no grip or under"});
        }
        break;
      case AttackKind::Over:
      case AttackKind::Up:
        if (parts_.empty() || !grip_) {
          return std::unexpected(
              LookFault{LookError::OverAndUpNeedPartAndGrip, "over and up need a part and a grip"});
        }
        break;
    }
    AttackLines lines{kind_, std::move(parts_), grip_, std::nullopt};
    if (under_ != 0) lines.under = under_;
    return std::optional<AttackLines>(std::move(lines));
  }

 private:
  std::optional<LookFault> part(std::string_view value, std::size_t number) {
    const auto edges = numbers<std::int32_t, text::next_int>(value);
    // The count is tested before the four elements are read below.
    if (!edges || edges->size() != 4) {
      return LookFault{LookError::PartNotFourNumbers, on_line(number) + "part is not 4 whole numbers"};
    }
    const auto [left, top, right, bottom] = std::array{(*edges)[0], (*edges)[1], (*edges)[2], (*edges)[3]};
    // Widened to signed 64 bits so that comparing with a negative edge stays a signed comparison,
    // and a large unsigned width keeps its value.
    const auto w = static_cast<std::int64_t>(width_), h = static_cast<std::int64_t>(height_);
    // The edges are inclusive, so the highest right edge is width - 1: "10 1 13 5" fits a picture
    // of 14×6 cells, but not one that is 13 wide.
    if (left < 0 || left > right || right >= w || top < 0 || top > bottom || bottom >= h) {
      return LookFault{LookError::PartOffPicture,
                       on_line(number) + "part is off the " + picture_size(width_, height_) + " picture"};
    }
    const CellRect rect{static_cast<std::uint32_t>(left), static_cast<std::uint32_t>(top),
                        static_cast<std::uint32_t>(right), static_cast<std::uint32_t>(bottom)};
    // A part over clear cells alone is refused, as nothing would be seen to move.
    if (!holds_pixel(rect)) return LookFault{LookError::PartHoldsNoPixel, on_line(number) + "part holds no pixel"};
    parts_.push_back(rect);
    return std::nullopt;
  }

  bool holds_pixel(const CellRect& rect) const {
    // Also stops at the real size of the rows, since the width and height come from the caller and
    // not from the look itself.
    for (std::uint32_t row = rect.top; row <= rect.bottom && row < look_.rows.size(); ++row) {
      const std::string& cells = look_.rows[row];
      for (std::uint32_t column = rect.left; column <= rect.right && column < cells.size(); ++column) {
        if (cells[column] != '.') return true;
      }
    }
    return false;
  }

  std::optional<LookFault> grip(std::string_view value, std::size_t number) {
    const auto point = numbers<float, text::next_float>(value);
    if (!point || point->size() != 2) {
      return LookFault{LookError::GripNotTwoNumbers, on_line(number) + "grip is not 2 numbers"};
    }
    const float x = (*point)[0], y = (*point)[1];
    // The grip is a point and not a cell, so the far edges count as inside: on a picture 14 wide,
    // x = 14 passes, while a part with that right edge does not.
    const bool inside = std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 &&
                        x <= static_cast<float>(width_) && y <= static_cast<float>(height_);
    if (!inside) {
      return LookFault{LookError::GripOffPicture,
                       on_line(number) + "grip is off the " + picture_size(width_, height_) + " picture"};
    }
    grip_ = Grip{x, y};
    return std::nullopt;
  }

  std::optional<LookFault> attack(std::string_view value, std::size_t number) {
    if (has_kind_) return LookFault{LookError::AttackTwice, on_line(number) + "attack given twice"};
    // The whole value must match, in lower case; a second word makes it unknown.
    const std::optional<AttackKind> kind = attack_kind(value);
    if (!kind) {
      return LookFault{LookError::UnknownAttack,
                       on_line(number) + "attack `" + std::string(value) + "` is not lunge, over, up or shoot"};
    }
    kind_ = *kind;
    has_kind_ = true;
    return std::nullopt;
  }

  std::optional<LookFault> under(std::string_view value, std::size_t number) {
    // Counts bytes, so a single character outside ASCII is refused here as well.
    if (value.size() != 1) return LookFault{LookError::UnderNotOneLetter, on_line(number) + "under is not one letter"};
    if (palette_slot(value[0]) < 0) {
      return LookFault{LookError::UnderNotALetter,
                       on_line(number) + "under `" + std::string(value) + "` is not one of oabcse"};
    }
    under_ = value[0];
    return std::nullopt;
  }

  // A reference: the look must outlive the reader.
  const ParsedLook& look_;
  std::uint32_t width_, height_;
  // Plain fields rather than optionals: g++ 12 takes a disengaged optional's copy for a read of
  // uninitialised bytes.
  AttackKind kind_ = AttackKind::Lunge;
  // Tells an "attack = lunge" line apart from the default value of kind_.
  bool has_kind_ = false;
  std::vector<CellRect> parts_;
  std::optional<Grip> grip_;
  // 0 means that no under was given; finish() turns it into an empty optional.
  char under_ = 0;
};

}  // namespace

// Faults in single lines are found before faults in the combination, so a bad part is reported
// even when the attack line is missing too.
std::expected<std::optional<AttackLines>, LookFault> parse_attacks(const ParsedLook& look, std::uint32_t width,
                                                                  std::uint32_t height) {
  if (look.settings.empty()) return std::optional<AttackLines>{};
  Reader reader(look, width, height);
  for (const SettingLine& setting : look.settings) {
    if (auto fault = reader.line(setting)) return std::unexpected(std::move(*fault));
  }
  return std::move(reader).finish();
}

}  // namespace parse
}  // namespace ovrid_gui::arts
