/*
 * Turns reply cases into test rows and outcomes into text, so that a test can compare a call's
 * result with an expected string. expand makes the rows, the describe overloads write what the
 * client returned, and item_text and items_text write the expected side in the same format. The
 * open_..._first functions supply ready exchanges for rows that need an open window. Both sides
 * depend on the same formatting, so a change to a describe text also touches expected strings
 * written by hand.
 */
#include "reply_table.hpp"

#include "hex.hpp"

namespace ovrid_client::test::reply_table {
namespace {

using proto::FrameKind;
using script::reply::Item;

// Taking unsigned makes a byte print as digits: 65 becomes "65", not a character.
std::string number(unsigned value) { return std::to_string(value); }

std::string version_text(const proto::msg::UpdateVersion& version) {
  return number(version.major) + "." + number(version.minor) + "." + number(version.patch);
}

}  // namespace

WorldStart reply_world_start() {
  WorldStart start;
  start.own_id = OWN_ID;
  start.spot = {.map = 0, .x = HOME_X, .y = HOME_Y, .direction = 1};
  start.figures.mp = 500;
  start.figures.max_mp = 500;
  return start;
}

// Gives one row for each answer of a case, plus a "Silent" row if the case says what happens
// without an answer. A case "Buy" with answers "Ok" and "Refused" and a silent text yields Buy_Ok,
// Buy_Refused and Buy_Silent.
std::vector<ReplyRow> expand(const std::vector<ReplyCase>& cases) {
  std::vector<ReplyRow> rows;
  for (const ReplyCase& one : cases) {
    auto row_of = [&](const std::string& variant, const std::vector<ServerFrame>& answers, const std::string& expected) {
      ReplyRow row{one.command + "_" + variant, one.setup, one.before};
      // The exchange under test is appended last, after the row has been filled from the case's
      // setup and before.
      row.exchanges.push_back(Exchange{one.call, one.requests, answers, expected});
      rows.push_back(std::move(row));
    };
    for (const Answer& answer : one.answers) row_of(answer.name, answer.frames, answer.expected);
    // No frames are sent here, so the call has to end without an answer and give the silent text.
    if (one.silent) row_of("Silent", {}, *one.silent);
  }
  return rows;
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const ReplyRow& row, std::ostream* out) { *out << row.name; }

// --- outcomes

std::string describe(std::uint8_t value) { return number(value); }
std::string describe(std::uint16_t value) { return number(value); }
std::string describe(std::uint32_t value) { return number(value); }

std::string describe(region::TilePos pos) {
  return "map " + number(pos.map()) + " (" + number(pos.x()) + "," + number(pos.y()) + ")";
}

// Slot 12, group 0, index 3, level 9 and durability 20 read "slot 12: 0/3 +9 dur 20".
std::string describe(const proto::msg::ItemRecord& item) {
  return "slot " + number(item.slot) + ": " + number(item.group) + "/" + number(item.index) + " +" +
         number(item.level) + " dur " + number(item.durability);
}

std::string describe(const client::ItemList& items) {
  std::string text = "[";
  // A size above 1 means that something already follows the bracket, so the first item gets no
  // comma and an empty list reads "[]".
  for (const auto& item : items) text += (text.size() > 1 ? ", " : "") + describe(item);
  return text + "]";
}

std::string describe(const client::NpcTalkAnswer& answer) {
  using A = client::NpcTalkAnswer;
  if (const auto* window = std::get_if<A::WindowKind>(&answer.answer)) return "window kind " + number(window->kind);
  if (const auto* talk = std::get_if<A::TalkText>(&answer.answer)) return "talk text " + number(talk->number);
  // Reached when the answer holds neither a window kind nor a talk text.
  return "guild master question";
}

std::string describe(const client::MixingNpcAnswer& answer) {
  return "mixing kind " + number(answer.kind) + ": " + to_hex(answer.data);
}

std::string describe(const client::MixAnswer& answer) {
  if (const auto* made = std::get_if<client::MixAnswer::Made>(&answer.answer)) return "made " + describe(made->item);
  // std::get throws if the answer holds neither alternative, so a new one must be handled before
  // this line.
  return "box resent " + describe(std::get<client::MixAnswer::BoxResent>(answer.answer).items);
}

std::string describe(const client::PickedUp& picked) {
  if (const auto* money = std::get_if<proto::msg::Money>(&picked)) return "money " + number(money->amount);
  return describe(std::get<proto::msg::ItemRecord>(picked));
}

std::string describe(const std::optional<std::uint8_t>& value) { return value ? number(*value) : "nothing"; }

std::string describe(const std::string& text) { return "\"" + text + "\""; }

std::string describe(const client::UpdateAnswer& answer) {
  using Kind = client::UpdateAnswer::Kind;
  // The space belongs to the version text, so an answer without a version leaves no trailing
  // blank.
  const std::string version = answer.version ? " " + version_text(*answer.version) : "";
  switch (answer.kind) {
    case Kind::NoBuild: return "no build" + version;
    case Kind::Offered: return "offered" + version;
    case Kind::NothingNew: return "nothing new" + version;
    case Kind::NotABuild: return "not a build" + version;
  }
  // Only a value outside the four kinds gets here.
  return "?";
}

std::string describe(const std::vector<std::uint8_t>& data) { return to_hex(data); }

// Goes through an ItemRecord so that the expected text comes from the same describe as the
// client's real answer and cannot drift from it.
std::string item_text(const Item& item) {
  proto::msg::ItemRecord record;
  record.slot = item.slot;
  record.group = item.group;
  record.index = item.index;
  record.level = item.level;
  record.durability = item.durability;
  return describe(record);
}

// --- shared pieces

ServerFrame npc_nearby() { return script::reply::monsters_in_view({{NPC_ID, NPC_CLASS, HOME_X + 1, HOME_Y + 1}}); }

Request npc_talk_request(ObjectId npc) {
  // The leading zero byte is part of a C3 body, and the id follows high byte first: NPC 0x0123
  // gives 00 30 01 23.
  return script::reply::exact("NPC talk", FrameKind::C3,
                              {0x00, 0x30, static_cast<std::uint8_t>(npc >> 8), static_cast<std::uint8_t>(npc)});
}

// Must keep the brackets and separators of describe(ItemList), as the two texts are compared.
std::string items_text(std::initializer_list<Item> items) {
  std::string text = "[";
  for (const Item& item : items) text += (text.size() > 1 ? ", " : "") + item_text(item);
  return text + "]";
}

// The wares feed both the server's list and the expected text, so the two agree for any list
// given.
Exchange open_shop_first(std::initializer_list<Item> wares) {
  return {[](client::Client& c) { return outcome_of(c.open_shop(NPC_ID)); },
          {npc_talk_request()},
          {script::reply::npc_item_list(0x00, wares)},
          "ok: " + items_text(wares)};
}

Exchange open_warehouse_first(std::initializer_list<Item> stored) {
  return {[](client::Client& c) { return outcome_of(c.open_warehouse(NPC_ID)); },
          {npc_talk_request()},
          {script::reply::npc_item_list(0x02, stored)},
          "ok: " + items_text(stored)};
}

Exchange open_chaos_machine_first() {
  return {[](client::Client& c) { return outcome_of(c.open_chaos_machine(NPC_ID)); },
          {npc_talk_request()},
          {script::reply::npc_answer(3)},
          "ok"};
}

Exchange open_trainer_first() {
  return {[](client::Client& c) { return outcome_of(c.open_trainer(NPC_ID)); },
          {npc_talk_request()},
          {script::reply::npc_answer(7)},
          "ok"};
}

}  // namespace ovrid_client::test::reply_table
