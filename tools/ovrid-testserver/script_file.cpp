#include "script_file.hpp"

#include <charconv>
#include <optional>
#include <sstream>

namespace ovrid_testserver {
namespace {

using namespace ovrid_client::test::script;
using namespace std::chrono_literals;

// A connection may take as long as it likes to come; so may the client at standing still.
constexpr std::chrono::milliseconds FOREVER = std::chrono::hours(24 * 365);

constexpr std::string_view FORMAT = R"(Script file: one step per line; blank lines and lines starting with # are skipped.
  accept                        wait for the next connection
  drop                          accept the next connection and close it at once
  refuse                        stop listening until the next accept or drop
  close                         close the connection
  expect REQUEST                wait for a request: login [ACCOUNT PASSWORD], character-list,
                                create, delete, enter [NAME], keepalive, logout, leave
  expect-close                  wait for the client to close
  hold MS                       wait; only keep-alives may arrive
  stand-still [MS]              log whatever arrives until the client leaves (or MS pass)
  stand-still-until-logout      the same, ending also when the client logs out
  echo                          echo the last keep-alive
  greeting [ID]                 send the greeting with our object id
  login-result CODE             0 wrong password, 1 accepted, 2 no account, 3 in use, 4 full, ...
  characters NAME:LEVEL:CLASS ...   send the character list (class byte, e.g. 0x20 for dk)
  created NAME:LEVEL:CLASS SLOT send a created character
  create-failed CODE            send a refused creation (0 name taken)
  deleted RESULT                send a deletion result (1 deleted)
  world-entry MAP X Y [DIR]     send the world entry
  list-return                   send the return to the character list
  notice TYPE TEXT...           send a server notice
Numbers are decimal or 0x hex. The whole script plays again for every connection.)";

std::vector<std::string> words_of(std::string_view line) {
  std::istringstream in{std::string{line}};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

template <class Number>
std::optional<Number> number(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<CharacterSpec> character(std::string_view text) {
  const auto first = text.find(':');
  const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto level = number<std::uint16_t>(text.substr(first + 1, second - first - 1));
  const auto class_byte = number<std::uint8_t>(text.substr(second + 1));
  if (first == 0 || !level || !class_byte) return std::nullopt;
  return CharacterSpec{std::string{text.substr(0, first)}, *level, *class_byte};
}

std::optional<Request> request_named(const std::vector<std::string>& words) {
  if (words.size() < 2) return std::nullopt;
  const std::string& what = words[1];
  if (what == "enter") return words.size() > 2 ? enter_world(words[2]) : enter_world();
  if (what == "login" && words.size() == 4) return login(words[2], words[3]);
  if (words.size() > 2) return std::nullopt;
  if (what == "login") return login();
  if (what == "character-list") return character_list_request();
  if (what == "create") return request("create character", ovrid_client::proto::FrameKind::C1, 0xF3, 0x01);
  if (what == "delete") return request("delete character", ovrid_client::proto::FrameKind::C1, 0xF3, 0x02);
  if (what == "keepalive") return keepalive();
  if (what == "logout") return logout();
  if (what == "leave") return leave_to_character_list();
  return std::nullopt;
}

// The step of one line's words, or nothing when they are not one.
std::optional<Step> step_of(const std::vector<std::string>& words) {
  const std::string& verb = words[0];
  const std::size_t count = words.size();
  auto arg = [&](std::size_t i) { return i < count ? std::optional<std::string_view>{words[i]} : std::nullopt; };
  auto byte_arg = [&](std::size_t i) { return arg(i) ? number<std::uint8_t>(*arg(i)) : std::nullopt; };

  if (count == 1) {
    if (verb == "accept") return accept().within(FOREVER);
    if (verb == "drop") return drop().within(FOREVER);
    if (verb == "refuse") return refuse();
    if (verb == "close") return close();
    if (verb == "expect-close") return expect_close();
    if (verb == "echo") return echo_keepalive();
    if (verb == "list-return") return send(character_list_return());
    if (verb == "stand-still") return stand_still(FOREVER);
    if (verb == "stand-still-until-logout") return stand_still(FOREVER).until(logout());
    if (verb == "greeting") return send(greeting());
  }
  if (verb == "expect") {
    if (auto wanted = request_named(words)) return expect(std::move(*wanted));
    return std::nullopt;
  }
  if (verb == "characters") {
    std::vector<CharacterSpec> list;
    for (std::size_t i = 1; i < count; ++i) {
      auto entry = character(words[i]);
      if (!entry) return std::nullopt;
      list.push_back(std::move(*entry));
    }
    if (list.size() > 5) return std::nullopt;
    return send(character_list(list));
  }
  if (verb == "notice" && count >= 3 && byte_arg(1)) {
    std::string text = words[2];
    for (std::size_t i = 3; i < count; ++i) text += " " + words[i];
    return send(server_notice(*byte_arg(1), text));
  }
  if (count == 2) {
    if (verb == "hold" || verb == "stand-still") {
      const auto duration = number<std::uint32_t>(words[1]);
      if (!duration) return std::nullopt;
      const std::chrono::milliseconds wait{*duration};
      return verb == "hold" ? hold(wait) : stand_still(wait);
    }
    if (verb == "greeting") {
      const auto id = number<std::uint16_t>(words[1]);
      return id ? std::optional{send(greeting(*id))} : std::nullopt;
    }
    const auto code = byte_arg(1);
    if (!code) return std::nullopt;
    if (verb == "login-result") return send(login_result(*code));
    if (verb == "create-failed") return send(character_create_failed(*code));
    if (verb == "deleted") return send(character_deleted(*code));
  }
  if (verb == "created" && count == 3) {
    const auto entry = character(words[1]);
    const auto slot = byte_arg(2);
    if (entry && slot) return send(character_created(*entry, *slot));
  }
  if (verb == "world-entry" && (count == 4 || count == 5)) {
    const auto map = byte_arg(1);
    const auto x = byte_arg(2);
    const auto y = byte_arg(3);
    const auto direction = count == 5 ? byte_arg(4) : std::optional<std::uint8_t>{0};
    if (map && x && y && direction) return send(world_entry({*map, *x, *y, *direction}));
  }
  return std::nullopt;
}

}  // namespace

std::vector<Step> default_script(std::shared_ptr<CharacterRoom> room) {
  // A person may take as long as they like at the list and in the world.
  return {accept().within(FOREVER), send(greeting()), expect(login()), send(login_result(1)),
          serve([room](const ovrid_client::test::ClientFrame& frame) { return room->answer(frame); }).within(FOREVER)};
}

std::expected<std::vector<Step>, std::string> parse_script(std::string_view text) {
  std::vector<Step> steps;
  std::size_t line_number = 0;
  std::istringstream in{std::string{text}};
  for (std::string line; std::getline(in, line);) {
    ++line_number;
    const auto words = words_of(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    auto step = step_of(words);
    if (!step) return std::unexpected("line " + std::to_string(line_number) + ": not a step: " + line);
    steps.push_back(std::move(*step));
  }
  if (steps.empty()) return std::unexpected(std::string{"the script has no steps"});
  return steps;
}

std::string_view script_format() { return FORMAT; }

}  // namespace ovrid_testserver
