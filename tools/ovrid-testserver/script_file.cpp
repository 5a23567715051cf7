/*
 * Turns script text into the list of steps the scripted server plays, and also builds the script
 * used when no file is given. Each line is split into words, the first word picks the step, and
 * small parsers read the remaining words as numbers, characters, items or monsters. They all
 * report failure as an empty optional, which travels up until parse_script turns it into an error
 * naming the line. The built-in script instead takes the account name from the login and hands
 * later frames to that account's room.
 */
#include "script_file.hpp"

#include <charconv>
#include <optional>
#include <sstream>

#include "items_messages.hpp"
#include "items_requests.hpp"
#include "party_messages.hpp"
#include "party_requests.hpp"

namespace ovrid_testserver {
namespace {

using namespace ovrid_client::test::script;
using namespace std::chrono_literals;

// A connection may take as long as it likes to come; so may the client at standing still.
constexpr std::chrono::milliseconds FOREVER = std::chrono::hours(24 * 365);

// The list kinds of the NPC item list.
constexpr std::uint8_t SHOP_LIST = 0;
constexpr std::uint8_t WAREHOUSE_LIST = 2;

// Shown to the user as the help footer. The verbs and arguments here are matched by hand in
// step_of and request_named, so a change there needs one here.
constexpr std::string_view FORMAT = R"(Script file: one step per line; blank lines and lines starting with # are skipped.
  accept                        wait for the next connection
  drop                          accept the next connection and close it at once
  refuse                        stop listening until the next accept or drop
  close                         close the connection
  expect REQUEST                wait for a request: login [ACCOUNT PASSWORD], character-list,
                                create, delete, enter [NAME], keepalive, logout, leave,
                                npc-talk ID, buy SLOT, close-npc, close-warehouse,
                                trade-answer 0|1, trade-zen AMOUNT, trade-ok 0|1, trade-cancel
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
  world-entry MAP X Y [DIR [ZEN]]  send the world entry, carrying ZEN
  list-return                   send the return to the character list
  notice TYPE TEXT...           send a server notice
  monsters ID:CLASS:X:Y ...     send the monsters and NPCs in view (class 240 is a warehouse keeper)
  shop-list SLOT:GROUP:INDEX ...      send a shop's goods
  warehouse-list SLOT:GROUP:INDEX ... send the warehouse's items
  warehouse-zen STORED CARRIED  send the warehouse's and the character's zen
  bought SLOT:GROUP:INDEX       send a purchase that went to that inventory slot
  trade-asked NAME              send a trade request from that player
  trade-opened NAME LEVEL       send the opened trade
  trade-zen-accepted            send the acceptance of our zen offer
  trade-ok-state 0|1            send whether the partner pressed OK
  trade-result 0|1              send the end of the trade (1 completed)
Numbers are decimal or 0x hex. The whole script plays again for every connection.)";

// Splits at any run of whitespace, so indentation does not matter and a carriage return at the end
// of a line is dropped.
std::vector<std::string> words_of(std::string_view line) {
  std::istringstream in{std::string{line}};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Reads the whole text as one number of the given type. The 0x prefix is taken off first because
// from_chars does not accept it: "0x20" becomes "20" in base 16, which is 32.
template <class Number>
std::optional<Number> number(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Refuses a value too large for the type ("300" as a byte), trailing characters ("12a") and a
  // bare "0x".
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Reads NAME:LEVEL:CLASS. In "Hero:50:0x20" the colons are at 4 and 7, giving the name "Hero",
// level 50 and class byte 32. An empty name is refused, and so is a further colon, as it would end
// up in the class number.
std::optional<CharacterSpec> character(std::string_view text) {
  const auto first = text.find(':');
  // With no first colon the second counts as missing too, so one test covers both.
  const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto level = number<std::uint16_t>(text.substr(first + 1, second - first - 1));
  const auto class_byte = number<std::uint8_t>(text.substr(second + 1));
  if (first == 0 || !level || !class_byte) return std::nullopt;
  return CharacterSpec{std::string{text.substr(0, first)}, *level, *class_byte};
}

// "A:B:C[:D]" as numbers.
template <class Number>
std::optional<std::vector<Number>> fields(std::string_view text, std::size_t count) {
  std::vector<Number> values;
  while (values.size() < count) {
    // Without a colon, find gives npos and substr takes all that is left, which makes this the
    // last field.
    const auto colon = text.find(':');
    const auto value = number<Number>(text.substr(0, colon));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  // Too few fields end the loop early: "1:2:3" read for four leaves three values and is refused.
  if (values.size() != count) return std::nullopt;
  return values;
}

// "12:14:3" is slot 12, group 14, index 3; each has to fit in a byte.
std::optional<SlotItem> slot_item(std::string_view text) {
  const auto values = fields<std::uint8_t>(text, 3);
  if (!values) return std::nullopt;
  return SlotItem{(*values)[0], ItemSpec{.group = (*values)[1], .index = (*values)[2]}};
}

// Starts at 1 because word 0 is the verb. With no further words the result is an empty list, not a
// failure, so a shop or warehouse list can be sent empty. One bad item refuses the whole line.
std::optional<std::vector<SlotItem>> slot_items(const std::vector<std::string>& words) {
  std::vector<SlotItem> items;
  for (std::size_t i = 1; i < words.size(); ++i) {
    auto item = slot_item(words[i]);
    if (!item) return std::nullopt;
    items.push_back(*item);
  }
  return items;
}

std::optional<std::vector<MonsterSpec>> monsters_of(const std::vector<std::string>& words) {
  std::vector<MonsterSpec> monsters;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto values = fields<std::uint16_t>(words[i], 4);
    // All four fields are read as 16-bit numbers because ids and classes need the width. The
    // coordinates are held to a byte before the casts, which would otherwise turn 256 into 0.
    if (!values || (*values)[2] > 0xFF || (*values)[3] > 0xFF) return std::nullopt;
    monsters.push_back({(*values)[0], (*values)[1], static_cast<std::uint8_t>((*values)[2]),
                        static_cast<std::uint8_t>((*values)[3])});
  }
  return monsters;
}

// Compares the text itself, so "0x1" or "01" is refused.
std::optional<bool> flag(std::string_view text) {
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

// Reads the words after "expect": word 1 names the request and the rest are its arguments. The
// tests are grouped by word count, so a known name with the wrong number of arguments mostly ends
// as no request.
std::optional<Request> request_named(const std::vector<std::string>& words) {
  if (words.size() < 2) return std::nullopt;
  const std::string& what = words[1];
  // The name is optional, so this is settled before the tests on the word count.
  if (what == "enter") return words.size() > 2 ? enter_world(words[2]) : enter_world();
  if (what == "login" && words.size() == 4) return login(words[2], words[3]);
  if (words.size() == 3) {
    const std::string& arg = words[2];
    if (what == "npc-talk") {
      // A number that does not parse falls through to the empty result at the end of this block.
      if (const auto id = number<std::uint16_t>(arg)) return npc_talk(*id);
    }
    if (what == "buy") {
      if (const auto slot = number<std::uint8_t>(arg)) return buy(*slot);
    }
    if (what == "trade-answer") {
      if (const auto accept = flag(arg)) return party::trade_answer(*accept);
    }
    if (what == "trade-zen") {
      if (const auto amount = number<std::uint32_t>(arg)) return party::trade_zen(*amount);
    }
    if (what == "trade-ok") {
      if (const auto value = number<std::uint8_t>(arg)) return party::trade_ok(*value);
    }
    return std::nullopt;
  }
  if (words.size() > 2) return std::nullopt;
  if (what == "close-npc") return close_npc();
  if (what == "close-warehouse") return close_warehouse();
  if (what == "trade-cancel") return party::trade_cancel();
  // A login without arguments; the form with account and password was taken above, and one
  // argument alone is refused.
  if (what == "login") return login();
  if (what == "character-list") return character_list_request();
  // Creation and deletion share the frame kind and the 0xF3 byte; the last byte tells them apart.
  if (what == "create") return request("create character", ovrid_client::proto::FrameKind::C1, 0xF3, 0x01);
  if (what == "delete") return request("delete character", ovrid_client::proto::FrameKind::C1, 0xF3, 0x02);
  if (what == "keepalive") return keepalive();
  if (what == "logout") return logout();
  if (what == "leave") return leave_to_character_list();
  return std::nullopt;
}

// The step of one line's words, or nothing when they are not one.
std::optional<Step> step_of(const std::vector<std::string>& words) {
  // Needs at least one word; parse_script skips blank lines before calling.
  const std::string& verb = words[0];
  const std::size_t count = words.size();
  // Gives nothing for a position past the end, so byte_arg treats a missing word and a bad number
  // alike.
  auto arg = [&](std::size_t i) { return i < count ? std::optional<std::string_view>{words[i]} : std::nullopt; };
  auto byte_arg = [&](std::size_t i) { return arg(i) ? number<std::uint8_t>(*arg(i)) : std::nullopt; };

  // A lone verb not found here goes on to the tests below, where "characters" or "shop-list"
  // without entries still makes a step.
  if (count == 1) {
    // The explicit limit replaces the general step limit, which would otherwise fail the script
    // while no client connects.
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
    if (verb == "trade-zen-accepted") return send(party::trade_zen_accepted());
  }
  if (verb == "monsters") {
    const auto monsters = monsters_of(words);
    // Unlike the item lists, an empty list of monsters is refused.
    if (!monsters || monsters->empty()) return std::nullopt;
    return send(monsters_in_view(*monsters));
  }
  if (verb == "shop-list" || verb == "warehouse-list") {
    const auto items = slot_items(words);
    if (!items) return std::nullopt;
    return send(npc_item_list(verb == "shop-list" ? SHOP_LIST : WAREHOUSE_LIST, *items));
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
  // The text was split into words, so it is joined again with single spaces; wider gaps in the
  // script line are not kept. A notice without a type byte or text reaches the refusal at the end.
  if (verb == "notice" && count >= 3 && byte_arg(1)) {
    std::string text = words[2];
    for (std::size_t i = 3; i < count; ++i) text += " " + words[i];
    return send(server_notice(*byte_arg(1), text));
  }
  if (count == 2) {
    if (verb == "hold" || verb == "stand-still") {
      // Milliseconds: "hold 1500" waits one and a half seconds.
      const auto duration = number<std::uint32_t>(words[1]);
      if (!duration) return std::nullopt;
      const std::chrono::milliseconds wait{*duration};
      return verb == "hold" ? hold(wait) : stand_still(wait);
    }
    if (verb == "greeting") {
      const auto id = number<std::uint16_t>(words[1]);
      return id ? std::optional{send(greeting(*id))} : std::nullopt;
    }
    // A byte that parses does not settle the verb: "trade-result 1" passes through here unmatched
    // and is taken by the next block.
    if (const auto code = byte_arg(1)) {
      if (verb == "login-result") return send(login_result(*code));
      if (verb == "create-failed") return send(character_create_failed(*code));
      if (verb == "deleted") return send(character_deleted(*code));
    }
  }
  if (count == 2) {
    if (verb == "bought") {
      const auto item = slot_item(words[1]);
      return item ? std::optional{send(buy_result(*item))} : std::nullopt;
    }
    if (verb == "trade-asked") return send(party::trade_asked(words[1]));
    // The flag is read before the verb is known, so both trade steps test it; "trade-result 2"
    // matches neither and is refused.
    const auto on = flag(words[1]);
    if (verb == "trade-ok-state" && on) return send(party::trade_ok_state(*on));
    if (verb == "trade-result" && on) return send(party::trade_result(*on));
  }
  if (count == 3) {
    if (verb == "trade-opened") {
      const auto level = number<std::uint16_t>(words[2]);
      return level ? std::optional{send(party::trade_opened(words[1], *level))} : std::nullopt;
    }
    if (verb == "warehouse-zen") {
      const auto stored = number<std::uint32_t>(words[1]);
      const auto carried = number<std::uint32_t>(words[2]);
      // Both amounts have to parse, or the line is refused.
      return stored && carried ? std::optional{send(warehouse_zen_result(*stored, *carried))} : std::nullopt;
    }
  }
  if (verb == "created" && count == 3) {
    const auto entry = character(words[1]);
    const auto slot = byte_arg(2);
    if (entry && slot) return send(character_created(*entry, *slot));
  }
  // Arguments are positional, so zen can be given only after a direction. "world-entry 0 130 130"
  // has four words and faces direction 0; a fifth word sets the direction and a sixth the zen.
  if (verb == "world-entry" && count >= 4 && count <= 6) {
    const auto map = byte_arg(1);
    const auto x = byte_arg(2);
    const auto y = byte_arg(3);
    const auto direction = count >= 5 ? byte_arg(4) : std::optional<std::uint8_t>{0};
    if (!map || !x || !y || !direction) return std::nullopt;
    if (count < 6) return send(world_entry({*map, *x, *y, *direction}));
    const auto zen = number<std::uint32_t>(words[5]);
    if (!zen) return std::nullopt;
    // Only zen is set; the other figures keep the defaults of their type.
    ovrid_client::proto::msg::CharacterFigures figures;
    figures.zen = *zen;
    return send(world_entry({*map, *x, *y, *direction}, figures));
  }
  return std::nullopt;
}

}  // namespace

// The login check writes the account name and the serving step reads it, through one shared string
// that both lambdas keep alive after this function returns. Replaying the steps uses the same
// string, and each new login overwrites it.
std::vector<Step> default_script(std::shared_ptr<Accounts> accounts) {
  // The login names the account whose room answers the rest of the connection.
  auto account = std::make_shared<std::string>();
  Request named = login();
  // The capture copies the login's own check before the assignment replaces it, so the new check
  // can still run it first.
  named.check = [shape = named.check, account](const ovrid_client::test::ClientFrame& frame,
                                               const ovrid_client::test::ServerCrypto& crypto) -> std::optional<std::string> {
    // A returned text is the reason for refusal. This has to pass before the account is read,
    // because the result of read_login is dereferenced without a test.
    if (auto wrong = shape(frame, crypto)) return wrong;
    *account = read_login(frame, crypto)->account;
    return std::nullopt;
  };
  // A person may take as long as they like at the list and in the world.
  return {accept().within(FOREVER), send(greeting()), expect(std::move(named)), send(login_result(1)),
          serve([accounts, account](const ovrid_client::test::ClientFrame& frame) {
            // The room is looked up anew for each frame; the first frame after a new account's
            // login makes it.
            return accounts->room(*account).answer(frame);
          }).within(FOREVER)};
}

// Stops at the first line that is not a step and returns only the error, never part of a script.
std::expected<std::vector<Step>, std::string> parse_script(std::string_view text) {
  std::vector<Step> steps;
  std::size_t line_number = 0;
  std::istringstream in{std::string{text}};
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines count too, so the number in an error matches the file.
    ++line_number;
    const auto words = words_of(line);
    // The test is on the first word, so an indented # also starts a comment.
    if (words.empty() || words[0].starts_with('#')) continue;
    auto step = step_of(words);
    if (!step) return std::unexpected("line " + std::to_string(line_number) + ": not a step: " + line);
    steps.push_back(std::move(*step));
  }
  // A file holding only comments is refused here, since it would give the server nothing to play.
  if (steps.empty()) return std::unexpected(std::string{"the script has no steps"});
  return steps;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view script_format() { return FORMAT; }

}  // namespace ovrid_testserver
