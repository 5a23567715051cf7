/*
 * Reads a JSON text into a tree of Value by recursive descent, and looks members up in the result.
 * One position moves forward through the text: value() looks at the next character and hands over
 * to object(), array(), string() or number(), and the two containers call value() again for their
 * contents. The first failure ends the parse and is passed up unchanged through std::expected,
 * with the line and column worked out from where the position then stands.
 */
#include "json.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "text/utf8.hpp"

namespace ovrid_gui::scene::json {
namespace {

// Works for a single pass: the position is never reset to the start, so each text needs its own
// Parser. Methods that fail leave the position on the spot to report, because fail() reads it from
// there.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::expected<Value, JsonFault> document() {
    // The this-> is needed, as the local variable hides the method of the same name in its own
    // initialiser.
    auto value = this->value(0);
    if (!value) return value;
    skip_space();
    if (at_ < text_.size()) return fail(JsonError::TrailingText);
    return value;
  }

 private:
  // Line and column are counted from the start of the text only when something fails, so a
  // successful parse pays nothing for them. UTF-8 continuation bytes (0x80 to 0xBF) are skipped,
  // so a two-byte letter moves the column by one.
  std::unexpected<JsonFault> fail(JsonError error) const {
    JsonFault fault{error};
    for (std::size_t i = 0; i < std::min(at_, text_.size()); ++i) {
      if (text_[i] == '\n') {
        ++fault.line;
        fault.column = 1;
      } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
        ++fault.column;
      }
    }
    return std::unexpected(fault);
  }

  void skip_space() {
    while (at_ < text_.size() && std::string_view(" \t\n\r").find(text_[at_]) != std::string_view::npos) ++at_;
  }

  // Moves past the word only on a match; on a mismatch the position stays, so alternatives can be
  // tried in turn.
  bool take(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::expected<Value, JsonFault> value(std::size_t depth) {
    skip_space();
    if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      // The depth counts the containers already open around this value, the outermost being opened
      // at 0. The limit bounds the recursion and with it the use of the stack.
      if (depth >= MAX_DEPTH) return fail(JsonError::TooDeep);
      return c == '{' ? object(depth + 1) : array(depth + 1);
    }
    if (c == '"') {
      auto s = string();
      if (!s) return std::unexpected(s.error());
      return Value{std::move(*s)};
    }
    if (take("true")) return Value{true};
    if (take("false")) return Value{false};
    if (take("null")) return Value{nullptr};
    if (c == '-' || (c >= '0' && c <= '9')) return number();
    return fail(JsonError::UnexpectedCharacter);
  }

  std::expected<Value, JsonFault> object(std::size_t depth) {
    ++at_;  // {
    Object members;
    skip_space();
    if (at_ < text_.size() && text_[at_] == '}') {
      ++at_;
      return Value{std::move(members)};
    }
    while (true) {
      skip_space();
      if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
      if (text_[at_] != '"') return fail(JsonError::UnexpectedCharacter);
      // Kept so that a duplicate is reported at the key's opening quote and not after its closing
      // one.
      const std::size_t key_at = at_;
      auto key = string();
      if (!key) return std::unexpected(key.error());
      if (std::ranges::any_of(members, [&](const auto& m) { return m.key == *key; })) {
        at_ = key_at;
        return fail(JsonError::DuplicateKey);
      }
      skip_space();
      if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
      if (text_[at_] != ':') return fail(JsonError::UnexpectedCharacter);
      ++at_;
      auto member = value(depth);
      if (!member) return member;
      members.push_back(Member{std::move(*key), std::move(*member)});
      skip_space();
      if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
      if (text_[at_] == '}') {
        ++at_;
        return Value{std::move(members)};
      }
      if (text_[at_] != ',') return fail(JsonError::UnexpectedCharacter);
      // After a comma the loop demands another key, so {"a":1,} fails at the closing brace.
      ++at_;
    }
  }

  std::expected<Value, JsonFault> array(std::size_t depth) {
    ++at_;  // [
    Array items;
    skip_space();
    if (at_ < text_.size() && text_[at_] == ']') {
      ++at_;
      return Value{std::move(items)};
    }
    while (true) {
      // An empty array was handled above, so a ] here can only follow a comma: [1,] fails inside
      // value() as an unexpected character.
      auto item = value(depth);
      if (!item) return item;
      items.push_back(std::move(*item));
      skip_space();
      if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
      if (text_[at_] == ']') {
        ++at_;
        return Value{std::move(items)};
      }
      if (text_[at_] != ',') return fail(JsonError::UnexpectedCharacter);
      ++at_;
    }
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  // Walks the JSON grammar first and converts afterwards, since std::from_chars alone would also
  // take forms JSON forbids, such as "1.".
  std::expected<Value, JsonFault> number() {
    const std::size_t start = at_;
    if (text_[at_] == '-') ++at_;
    // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
    // rejects the 1 that is left over.
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return fail(JsonError::BadNumber);
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!digits()) return fail(JsonError::BadNumber);
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return fail(JsonError::BadNumber);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
    // A number too large for a double, such as 1e999, is well formed but fails here, reported at
    // its first character.
    if (error != std::errc{} || end != text_.data() + at_) {
      at_ = start;
      return fail(JsonError::BadNumber);
    }
    return Value{value};
  }

  // Needs exactly four hex digits: from_chars stops early at any other character, which the check
  // on end catches. The position moves only on success.
  std::expected<std::uint32_t, JsonFault> hex4() {
    if (at_ + 4 > text_.size()) return fail(JsonError::BadEscape);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
    if (error != std::errc{} || end != text_.data() + at_ + 4) return fail(JsonError::BadEscape);
    at_ += 4;
    return code;
  }

  // Writes the code point in one to four bytes; 0xE9 becomes 0xC3 0xA9. Surrogates must be paired
  // or refused beforehand, as string() does, because the three-byte branch would encode them as
  // they are.
  static void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | code >> 6));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | code >> 12));
      out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | code >> 18));
      out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  std::expected<std::string, JsonFault> string() {
    ++at_;  // "
    std::string out;
    while (true) {
      if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return out;
      }
      if (c < 0x20) return fail(JsonError::ControlCharacter);
      if (c >= 0x80) {
        // Multi-byte characters are copied whole once their length is known; a length of 0 marks
        // bytes that are not valid UTF-8.
        const std::size_t n = text::utf8_sequence_length(text_.substr(at_));
        if (n == 0) return fail(JsonError::NotUtf8);
        out.append(text_.substr(at_, n));
        at_ += n;
        continue;
      }
      ++at_;
      if (c != '\\') {
        out.push_back(static_cast<char>(c));
        continue;
      }
      if (at_ >= text_.size()) return fail(JsonError::UnexpectedEnd);
      const char e = text_[at_++];
      switch (e) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          auto code = hex4();
          if (!code) return std::unexpected(code.error());
          // A low surrogate may only come second, so one standing first is refused.
          if (*code >= 0xDC00 && *code <= 0xDFFF) return fail(JsonError::BadEscape);
          if (*code >= 0xD800 && *code <= 0xDBFF) {
            if (!take("\\u")) return fail(JsonError::BadEscape);
            auto low = hex4();
            if (!low) return std::unexpected(low.error());
            if (*low < 0xDC00 || *low > 0xDFFF) return fail(JsonError::BadEscape);
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          }
          append_utf8(out, *code);
          break;
        }
        default:
          // Steps back so that the fault points at the unknown letter after the backslash.
          --at_;
          return fail(JsonError::BadEscape);
      }
    }
  }

  // Only a view: the caller's text must outlive the parser.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// Gives null both when this value is not an object and when the key is absent. The pointer leads
// into the object's own storage, so it must not outlive the object or a change to its members.
const Value* Value::find(std::string_view key) const {
  const Object* members = object();
  if (members == nullptr) return nullptr;
  const auto found = std::ranges::find(*members, key, &Member::key);
  return found == members->end() ? nullptr : &found->value;
}

std::string_view error_text(JsonError error) {
  switch (error) {
    case JsonError::UnexpectedEnd: return "the text ends inside a value";
    case JsonError::UnexpectedCharacter: return "a character that no JSON value starts or continues with";
    case JsonError::BadNumber: return "a malformed number";
    case JsonError::BadEscape: return "a malformed escape in a string";
    case JsonError::ControlCharacter: return "a control character inside a string";
    case JsonError::NotUtf8: return "a string that is not UTF-8";
    case JsonError::DuplicateKey: return "a key given twice in one object";
    // The 64 is written out here, so it has to be changed together with MAX_DEPTH.
    case JsonError::TooDeep: return "values nested more than 64 deep";
    case JsonError::TrailingText: return "text after the value";
  }
  return "unknown JSON error";
}

std::expected<Value, JsonFault> parse(std::string_view text) { return Parser(text).document(); }

}  // namespace ovrid_gui::scene::json
