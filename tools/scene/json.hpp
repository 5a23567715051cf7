#pragma once
// A small JSON reader for scene files: objects keep their keys in file order, numbers are doubles,
// and nesting stops at 64 levels. Faults name their line and column.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ovrid_gui::scene::json {

struct Value;
struct Member;
using Array = std::vector<Value>;
// A struct of its own, not a std::pair: libstdc++'s pair cannot hold the incomplete Value under clang.
using Object = std::vector<Member>;

struct Value {
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

  [[nodiscard]] const Object* object() const { return std::get_if<Object>(&data); }
  [[nodiscard]] const Array* array() const { return std::get_if<Array>(&data); }
  [[nodiscard]] const double* number() const { return std::get_if<double>(&data); }
  [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&data); }
  [[nodiscard]] const bool* flag() const { return std::get_if<bool>(&data); }
  // The value of a key of an object; none for another kind of value or a missing key.
  [[nodiscard]] const Value* find(std::string_view key) const;
};

struct Member {
  std::string key;
  Value value;
};

enum class JsonError {
  UnexpectedEnd,
  UnexpectedCharacter,
  BadNumber,
  BadEscape,
  ControlCharacter,
  NotUtf8,
  DuplicateKey,
  TooDeep,
  TrailingText,
};
[[nodiscard]] std::string_view error_text(JsonError error);

struct JsonFault {
  JsonError error;
  std::size_t line = 1, column = 1;  // where the fault was found, both counted from 1
};

inline constexpr std::size_t MAX_DEPTH = 64;

[[nodiscard]] std::expected<Value, JsonFault> parse(std::string_view text);

}  // namespace ovrid_gui::scene::json
