/*
 * Reads a description line by line: each line is cut into words, and its first word picks the
 * reader that takes the rest. The readers do not return errors; they note the first fault in the
 * shared word reader and carry on with harmless values, and the main loop looks for a fault after
 * each line and gives up on the whole description. The class line has to come before any line that
 * names attributes, because the same name or byte means different things on different kinds of
 * map. What the kept description guarantees, such as a town, is checked once at the end.
 */
#include "description.hpp"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

namespace terrain_gen {
namespace {

struct NamedValue {
  std::string_view name;
  std::uint8_t value;
};

// The tile rules draw these values; other blocking values are plain bare ground.
constexpr std::array<NamedValue, 7> PLAIN_NAMES{{
    {"grass", 0}, {"paving", 1}, {"earth", 2}, {"thicket", 4}, {"brick", 5}, {"void", 8}, {"deep", 12}}};
constexpr std::array<NamedValue, 4> CASTLE_NAMES{{{"floor", 0}, {"paving", 1}, {"wall", 4}, {"void", 8}}};
constexpr std::array<NamedValue, 3> SQUARE_NAMES{{{"floor", 0}, {"paving", 1}, {"ember", 8}}};

// A name counts only in its own kind's table: wall is 4 on a castle map and unknown on a plain
// one, where 4 is thicket.
std::span<const NamedValue> names_of(MapKind kind) {
  switch (kind) {
    case MapKind::Plain: return PLAIN_NAMES;
    case MapKind::Castle: return CASTLE_NAMES;
    case MapKind::Square: return SQUARE_NAMES;
  }
  return {};
}

// Takes decimal, or hexadecimal after a lower-case 0x, so 0x10 is 16. The whole word must be used
// up: 12a is no number, and neither is one too large for an int.
std::optional<int> number(std::string_view word) {
  int value = 0;
  int base = 10;
  if (word.starts_with("0x")) {
    word.remove_prefix(2);
    base = 16;
  }
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc{} || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

// The words are views into the line, so the text must outlive them. A carriage return counts as a
// space, which lets files with Windows line ends through.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Reads the words of one line in order, remembering the first fault.
class Words {
 public:
  Words(std::vector<std::string_view> words, int line) : words_(std::move(words)), line_(line) {}

  [[nodiscard]] bool done() const { return at_ >= words_.size(); }
  [[nodiscard]] std::string_view peek() const { return done() ? std::string_view{} : words_[at_]; }
  // Past the end this notes a fault and gives an empty word, so readers can ask for the next word
  // without testing first.
  std::string_view next() {
    if (done()) {
      fail("the line ends too early");
      return {};
    }
    return words_[at_++];
  }
  int integer(int low, int high) {
    const std::string_view word = next();
    // Once anything has failed, the value no longer matters. The 0 given back may lie outside low
    // to high, which does no harm because a line with a fault ends the parse.
    if (!fault_.empty()) return 0;
    const std::optional<int> value = number(word);
    if (!value || *value < low || *value > high) {
      fail("'" + std::string(word) + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
      return 0;
    }
    return *value;
  }
  // Joins what is left with single spaces, so a longer gap inside a name shrinks to one. Nothing
  // left gives an empty text and no fault.
  std::string rest() {
    std::string text;
    while (!done()) {
      if (!text.empty()) text += ' ';
      text += words_[at_++];
    }
    return text;
  }
  void fail(std::string text) {
    // Later faults often just follow from the first, so that one is kept.
    if (fault_.empty()) fault_ = std::move(text);
  }
  [[nodiscard]] std::optional<ParseFault> fault() const {
    if (fault_.empty()) return std::nullopt;
    return ParseFault{line_, fault_};
  }
  [[nodiscard]] int line() const { return line_; }

 private:
  std::vector<std::string_view> words_;
  std::size_t at_ = 0;
  int line_;
  std::string fault_;
};

constexpr int TILE_MAX = 255;
constexpr int COORD_LOW = -64;  // shapes may reach past the map; only its tiles are painted
constexpr int COORD_HIGH = 320;

// The 0 after a fault is only a filler; the caller's line is thrown away.
std::uint8_t attribute(Words& words, MapKind kind, std::string_view word) {
  if (const std::optional<std::uint8_t> value = attribute_named(kind, word)) return *value;
  words.fail("'" + std::string(word) + "' names no attribute of this kind of map");
  return 0;
}

std::vector<std::uint8_t> attribute_list(Words& words, MapKind kind) {
  std::vector<std::uint8_t> values;
  const std::string_view list = words.next();
  std::size_t at = 0;
  // Running while `at` equals the size lets a trailing comma show up as an empty name, which is a
  // fault. For 4,8 `at` goes 0, 2, 4 and stops past the size of 3.
  while (at <= list.size() && !list.empty()) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    values.push_back(attribute(words, kind, list.substr(at, comma - at)));
    at = comma + 1;
  }
  return values;
}

void read_points(Words& words, Shape& shape, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) shape.points.push_back(words.integer(COORD_LOW, COORD_HIGH));
}

// Reads only the shape's name and the numbers or attributes it cannot do without; width, cover and
// the like are left for read_options.
Shape read_shape(Words& words, MapKind kind) {
  Shape shape;
  const std::string_view name = words.next();
  if (name == "all") {
    shape.kind = ShapeKind::All;
  } else if (name == "rect" || name == "ring" || name == "grid") {
    shape.kind = name == "rect" ? ShapeKind::Rect : name == "ring" ? ShapeKind::Ring : ShapeKind::Grid;
    read_points(words, shape, 4);
  } else if (name == "disc" || name == "blob") {
    shape.kind = name == "disc" ? ShapeKind::Disc : ShapeKind::Blob;
    read_points(words, shape, 3);
  } else if (name == "line") {
    shape.kind = ShapeKind::Line;
    while (!words.done() && number(words.peek())) read_points(words, shape, 1);
    // The points are x and y in turn, so two points are four numbers and an odd count leaves half
    // a point.
    if (shape.points.size() < 4 || shape.points.size() % 2 != 0) words.fail("a line needs two or more points");
  } else if (name == "noise") {
    shape.kind = ShapeKind::Noise;
  } else if (name == "near" || name == "where") {
    shape.kind = name == "near" ? ShapeKind::Near : ShapeKind::Where;
    shape.values = attribute_list(words, kind);
  } else if (name == "edge") {
    shape.kind = ShapeKind::Edge;
  } else {
    words.fail("'" + std::string(name) + "' is no shape");
  }
  return shape;
}

// Options come in any order, and one given twice keeps its last value. They are not matched
// against the shape: a step on a disc is read without a fault.
void read_options(Words& words, MapKind kind, Paint& paint) {
  Shape& shape = paint.shape;
  while (!words.done()) {
    const std::string_view option = words.next();
    if (option == "width") {
      shape.width = words.integer(1, TILE_MAX);
    } else if (option == "rough") {
      shape.rough = words.integer(0, 64);
    } else if (option == "grain") {
      shape.grain = words.integer(1, 128);
    } else if (option == "step") {
      shape.step = words.integer(1, TILE_MAX);
    } else if (option == "cover") {
      shape.cover = words.integer(0, 100);
    } else if (option == "seed") {
      shape.seed = static_cast<std::uint32_t>(words.integer(0, 0x7FFFFFFF));
    } else if (option == "within") {
      std::array<int, 4> rect{};
      // Unlike a shape's own points, these must lie from 0 to 255.
      for (int& v : rect) v = words.integer(0, TILE_MAX);
      shape.within = rect;
    } else if (option == "on") {
      paint.on = attribute_list(words, kind);
    } else {
      words.fail("'" + std::string(option) + "' is no option");
    }
  }
}

// A paint line begins with its value: an attribute for the attribute layer, or the word ground and
// then a number for the ground layer.
Paint read_paint(Words& words, MapKind kind) {
  Paint paint;
  paint.line = words.line();
  std::string_view value = words.next();
  if (value == "ground") {
    paint.layer = Layer::Ground;
    paint.value = static_cast<std::uint8_t>(words.integer(0, 255));
  } else {
    paint.value = attribute(words, kind, value);
  }
  paint.shape = read_shape(words, kind);
  read_options(words, kind, paint);
  // 0 is also the default, so a cover left out and a cover of 0 are refused alike.
  if (paint.shape.kind == ShapeKind::Noise && paint.shape.cover == 0) words.fail("noise needs a cover");
  return paint;
}

// A mark must have a name, a single word before its coordinates. For the other kinds the name
// follows them, may have several words and may be missing.
Place read_place(Words& words, PlaceKind kind) {
  Place place{.kind = kind, .name = {}, .line = words.line()};
  if (kind == PlaceKind::Mark) place.name = std::string(words.next());
  place.x = words.integer(0, TILE_MAX);
  place.y = words.integer(0, TILE_MAX);
  if (kind != PlaceKind::Mark) place.name = words.rest();
  return place;
}

Connect read_connect(Words& words, MapKind kind) {
  Connect connect{.line = words.line()};
  connect.value = attribute(words, kind, words.next());
  // Attributes that `through` does not list keep cost 0 and so can never be carved.
  while (!words.done()) {
    const std::string_view option = words.next();
    if (option == "width") {
      connect.width = words.integer(1, 8);
    } else if (option == "through") {
      // name=cost,name=cost
      const std::string_view list = words.next();
      std::size_t at = 0;
      while (at < list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string_view item = list.substr(at, comma - at);
        const std::size_t equals = item.find('=');
        // Without an equals sign there is no cost, and the item is refused below together with bad
        // numbers.
        const std::optional<int> cost = equals == std::string_view::npos ? std::nullopt : number(item.substr(equals + 1));
        // A cost of 0 is refused because 0 already stands for never.
        if (!cost || *cost < 1 || *cost > 1000) {
          words.fail("'" + std::string(item) + "' is not name=cost with a cost from 1 to 1000");
          break;
        }
        // On a plain map `through thicket=3,deep=10` sets cost[4] to 3 and cost[12] to 10, so a
        // route goes up to three tiles around through thicket rather than through one of deep.
        connect.cost[attribute(words, kind, item.substr(0, equals))] = *cost;
        at = comma + 1;
      }
    } else {
      words.fail("'" + std::string(option) + "' is no option of connect");
    }
  }
  return connect;
}

std::optional<MapKind> kind_named(std::string_view name) {
  if (name == "plain") return MapKind::Plain;
  if (name == "castle") return MapKind::Castle;
  if (name == "square") return MapKind::Square;
  return std::nullopt;
}

}  // namespace

// The kind's names are tried first, then a number, so a byte without a name can still be written,
// such as 6 or 0x06.
std::optional<std::uint8_t> attribute_named(MapKind kind, std::string_view name) {
  for (const NamedValue& named : names_of(kind)) {
    if (named.name == name) return named.value;
  }
  if (const std::optional<int> value = number(name); value && *value >= 0 && *value <= 255) {
    return static_cast<std::uint8_t>(*value);
  }
  return std::nullopt;
}

bool Description::has_ground() const {
  return std::ranges::any_of(paints, [](const Paint& p) { return p.layer == Layer::Ground; });
}

// With several towns the first one counts. The pointer leads into `places` and holds only until
// that list changes.
const Place* Description::town() const {
  const auto found = std::ranges::find(places, PlaceKind::Town, &Place::kind);
  return found == places.end() ? nullptr : &*found;
}

std::expected<Description, ParseFault> parse_description(std::string_view text) {
  Description description;
  bool kind_given = false;
  int line_number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // The last line may lack its newline; the end of the text then closes it.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++line_number;
    // A # starts a comment anywhere in a line, so names cannot hold one.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    Words words(words_of(line), line_number);
    if (words.done()) continue;
    // Only looked at, not taken: in a paint line this word is the value, which read_paint takes
    // itself.
    const std::string_view head = words.peek();
    if (head == "file") {
      words.next();
      description.file = words.integer(1, 255);
    } else if (head == "name") {
      words.next();
      description.name = words.rest();
    } else if (head == "class") {
      words.next();
      const std::string_view name = words.next();
      if (const std::optional<MapKind> kind = kind_named(name)) {
        description.kind = *kind;
        kind_given = true;
      } else {
        words.fail("'" + std::string(name) + "' is no class: plain, castle or square");
      }
    } else if (head == "seed") {
      words.next();
      description.seed = static_cast<std::uint32_t>(words.integer(0, 0x7FFFFFFF));
    } else if (head == "same-as") {
      words.next();
      description.same_as = words.integer(1, 255);
    } else if (head == "trailing-bytes") {
      words.next();
      description.trailing_bytes = words.integer(0, 16);
    } else if (!kind_given) {
      // Lines tested above this one name no attributes and may stand before the class.
      words.fail("the class comes before '" + std::string(head) + "'");
    } else if (head == "gates") {
      words.next();
      description.gate_floor = attribute(words, description.kind, words.next());
    } else if (head == "connect") {
      words.next();
      description.connect = read_connect(words, description.kind);
    } else if (head == "town" || head == "arrival" || head == "npc" || head == "spawn" || head == "mark") {
      words.next();
      const PlaceKind kind = head == "town"      ? PlaceKind::Town
                             : head == "arrival" ? PlaceKind::Arrival
                             : head == "npc"     ? PlaceKind::Npc
                             : head == "spawn"   ? PlaceKind::Spawn
                                                 : PlaceKind::Mark;
      description.places.push_back(read_place(words, kind));
    } else {
      // Any other first word is taken for a paint's value, so a misspelt keyword is reported as an
      // unknown attribute.
      description.paints.push_back(read_paint(words, description.kind));
    }
    if (const std::optional<ParseFault> fault = words.fault()) return std::unexpected(*fault);
  }
  if (description.file == 0) return std::unexpected(ParseFault{0, "no file number"});
  // A map that copies another file needs neither class nor town. For the rest this makes sure of
  // the town that build_map uses without a test.
  if (!description.same_as) {
    if (!kind_given) return std::unexpected(ParseFault{0, "no class"});
    if (description.town() == nullptr) return std::unexpected(ParseFault{0, "no town"});
  }
  return description;
}

}  // namespace terrain_gen
