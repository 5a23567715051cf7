#pragma once
// What the guild windows show and answer: the guild master's question, the create form, and the
// rules of the form's name line.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "guild/mark.hpp"
#include "ovrid_client/object_id.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::guild {

using ovrid_client::ObjectId;

// Red, the palette index the left button paints when a form opens.
inline constexpr std::uint8_t FIRST_BRUSH = 4;

struct GuildCreateForm {
  std::string name;  // as typed
  GuildMark mark{};
  bool focus_request = true;  // the name field takes the keyboard in the next frame
  bool creating = false;      // the create request is on its way
  bool failed = false;        // the server refused the last attempt
  std::uint8_t brush = FIRST_BRUSH;
  ObjectId npc = 0;
  friend bool operator==(const GuildCreateForm&, const GuildCreateForm&) = default;
};

struct MasterPrompt {
  ObjectId npc = 0;
  friend bool operator==(const MasterPrompt&, const MasterPrompt&) = default;
};
// Yes was sent; the window waits for its answer and shows nothing.
struct AwaitingForm {
  ObjectId npc = 0;
  friend bool operator==(const AwaitingForm&, const AwaitingForm&) = default;
};
using GuildDialog = std::variant<MasterPrompt, AwaitingForm, GuildCreateForm>;

struct FormCancel {
  friend bool operator==(const FormCancel&, const FormCancel&) = default;
};
struct FormCreate {
  std::string name;  // trimmed
  GuildMark mark{};
  friend bool operator==(const FormCreate&, const FormCreate&) = default;
};
using FormAnswer = std::variant<std::monostate, FormCancel, FormCreate>;

// The form's status line.
struct StatusLine {
  std::string_view text;
  paint::Colour colour;
  friend bool operator==(const StatusLine&, const StatusLine&) = default;
};
[[nodiscard]] StatusLine name_status(const GuildCreateForm& form);
// "创建" may be clicked: the trimmed name passes its check and no request is on its way.
[[nodiscard]] bool can_create(const GuildCreateForm& form);
// The GBK bytes of the trimmed name over the limit: "10/8".
[[nodiscard]] std::string name_counter(std::string_view name);

}  // namespace ovrid_gui::guild
