// Reply cases of the event entries, the trade's zen, guild creation, letters and the update service.

#include "reply_table.hpp"

namespace ovrid_client::test::reply_table {
namespace {

using namespace script::reply;
using proto::FrameKind;

// Entry items by bag position; the server numbers the bag from slot 12.
constexpr std::uint8_t CLOAK_BAG_SLOT = 3;
constexpr std::uint8_t TICKET_BAG_SLOT = 4;
// Bag position 3 becomes server slot 12 + 3 = 15, sent as 0F. The call takes the bag position,
// while the set-up list and the request use the server slot.
const Item CLOAK{.slot = 12 + CLOAK_BAG_SLOT, .group = 13, .index = 18, .durability = 1};
// Bag position 4 becomes slot 16, sent as 10 in hex.
const Item TICKET{.slot = 12 + TICKET_BAG_SLOT, .group = 14, .index = 19, .durability = 1};
// Serial number of the first letter a client sends. The result must repeat it to count as the
// answer.
constexpr std::uint32_t FIRST_LETTER = 1;

// The refusal codes shared by both events, and codes past the table.
ReplyCase enter_castle() {
  // The castle level goes out unchanged, 1 as 01, unlike in enter_square. Codes with a name are
  // reported by it; 9 has none and shows as Other(9).
  return {.command = "EnterCastle",
          .setup = {inventory_list({CLOAK})},
          .call = [](client::Client& c) { return outcome_of(c.enter_castle(1, CLOAK_BAG_SLOT)); },
          .requests = {exact("castle entry", FrameKind::C1, {0x9A, 0x01, CLOAK.slot})},
          .answers = {{"Entered", {castle_entry_result(0)}, "ok"},
                      {"NoCloak", {castle_entry_result(1)}, "error: refused: NoCloak"},
                      {"Outlaw", {castle_entry_result(6)}, "error: refused: Outlaw"},
                      {"Code9", {castle_entry_result(9)}, "error: refused: Other(9)"}},
          .silent = "error: no answer"};
}

ReplyCase enter_square() {
  // The first argument is sent one lower: 1 in the call is 00 in the request. Code 7 has no name
  // here and comes out as Other(7).
  return {.command = "EnterSquare",
          .setup = {inventory_list({TICKET})},
          .call = [](client::Client& c) { return outcome_of(c.enter_square(1, TICKET_BAG_SLOT)); },
          .requests = {exact("square entry", FrameKind::C1, {0x90, 0x00, TICKET.slot})},
          .answers = {{"Entered", {square_entry_result(0)}, "ok"},
                      {"NoTicket", {square_entry_result(1)}, "error: refused: NoTicket"},
                      {"NotOpen", {square_entry_result(2)}, "error: refused: NotOpen"},
                      {"Code7", {square_entry_result(7)}, "error: refused: Other(7)"}},
          .silent = "error: no answer"};
}

// Event 0 goes out as 1 and is answered as 1; an answer for event 0 means no such tier.
ReplyCase ask_event_entry() {
  // A value of 0 is a valid answer and reads as "nothing". NoSuchTier carries the value 3, which
  // must not surface, and an answer for event 2 is passed over, so the call ends as if the server
  // had been silent.
  return {.command = "AskEventEntry",
          .call = [](client::Client& c) { return outcome_of(c.ask_event_entry(0, 0)); },
          .requests = {exact("event entry question", FrameKind::C1, {0x91, 0x01, 0x00})},
          .answers = {{"Value", {event_entry_info(1, 5)}, "ok: 5"},
                      {"ValueZero", {event_entry_info(1, 0)}, "ok: nothing"},
                      {"NoSuchTier", {event_entry_info(0, 3)}, "error: no such tier"},
                      {"OtherEvent", {event_entry_info(2, 5)}, "error: no answer"}},
          .silent = "error: no answer"};
}

ReplyCase trade_zen() {
  // The amount ends the request with its high byte first: 1000 is 3E8, hence 03 E8. The set-up
  // opens the trade the call needs, and a trade that closes during the wait ends the call with its
  // own error instead of the silent text.
  return {.command = "TradeZen",
          .setup = {trade_opened("Partner", 40)},
          .call = [](client::Client& c) { return outcome_of(c.trade_zen(1000)); },
          .requests = {exact("trade zen", FrameKind::C1, {0x3A, 0x00, 0x00, 0x00, 0x03, 0xE8})},
          .answers = {{"Accepted", {trade_zen_accepted()}, "ok"},
                      {"TradeClosed", {trade_result(false)}, "error: no trade open"}},
          .silent = "error: no answer"};
}

ReplyCase guild_master_answer() {
  // The frame that create_guild takes as a refusal is the success answer here, and the ended frame
  // is the refusal. The meaning of both depends on which call is waiting.
  return {.command = "GuildMasterAnswer",
          .call = [](client::Client& c) { return outcome_of(c.guild_master_answer(true)); },
          .requests = {exact("guild master answer", FrameKind::C1, {0x54, 0x01})},
          .answers = {{"CreateRefused", {guild_create_refused()}, "ok"},
                      {"CreateEnded", {guild_create_ended()}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase create_guild() {
  // The ended frame alone does not prove success. Founded needs the guild report about our own
  // character before it; without that report the same frame means refusal. The request is compared
  // only up to the zero after the name, so the guild mark is not checked.
  return {.command = "CreateGuild",
          .call = [](client::Client& c) { return outcome_of(c.create_guild("Knights", proto::msg::GuildMark{})); },
          .requests = {starting_with("create guild", FrameKind::C1, {0x55, 0x00, 'K', 'n', 'i', 'g', 'h', 't', 's', 0x00})},
          .answers = {{"Refused", {guild_create_refused()}, "error: refused"},
                      {"Founded", {player_guilds(OWN_ID, 7, true), guild_create_ended()}, "ok"},
                      {"EndedWithoutGuild", {guild_create_ended()}, "error: refused"}},
          .silent = "error: no answer"};
}

ReplyCase send_letter() {
  // Varies only the code and the expected text and keeps the serial right. OtherSerial is written
  // out by hand below because it needs serial 2.
  auto result = [](std::string name, std::uint8_t code, std::string expected) {
    return Answer{std::move(name), {letter_send_result(code, FIRST_LETTER)}, std::move(expected)};
  };
  // The serial is sent low byte first, 01 00 00 00, and the name is padded with zeros to ten
  // bytes: six letters and four zeros. FIRST_LETTER may stand among the bytes only as a constant
  // that fits into one. Codes 5 and 8 have no text of their own and are shown as numbers.
  return {.command = "SendLetter",
          .call = [](client::Client& c) { return outcome_of(c.send_letter("Friend", "Hello", "How are you")); },
          .requests = {starting_with("letter", FrameKind::C4,
                                     {0x00, 0xC5, FIRST_LETTER, 0x00, 0x00, 0x00, 'F', 'r', 'i', 'e', 'n', 'd', 0, 0, 0, 0})},
          .answers = {result("Sent", 1, "ok"),
                      result("Failed", 0, "error: not sent: failed"),
                      result("InboxFull", 2, "error: not sent: their inbox is full"),
                      result("NoSuchCharacter", 3, "error: not sent: no such character"),
                      result("ToSelf", 4, "error: not sent: to ourselves"),
                      result("Code5", 5, "error: not sent: refused (5)"),
                      result("LevelTooLow", 6, "error: not sent: their level is too low"),
                      result("NotEnoughZen", 7, "error: not sent: not enough zen"),
                      result("Code8", 8, "error: not sent: refused (8)"),
                      {"OtherSerial", {letter_send_result(1, FIRST_LETTER + 1)}, "error: no answer"}},
          .silent = "error: no answer"};
}

// Before the letter list was ever asked for, any letter number goes to the server.
ReplyCase read_letter() {
  // The content has to carry the number that was asked for. Letter 8 is passed over while 7 is
  // awaited, and the call ends as with a silent server.
  return {.command = "ReadLetter",
          .call = [](client::Client& c) { return outcome_of(c.read_letter(7)); },
          .requests = {exact("read letter", FrameKind::C1, {0xC7, 0x00, 0x07, 0x00})},
          .answers = {{"Content", {letter_content(7, "Hello there")}, "ok: \"Hello there\""},
                      {"OtherLetter", {letter_content(8, "Not yours")}, "error: no answer"}},
          .silent = "error: no answer"};
}

ReplyCase delete_letter() {
  // The answer carries both a success flag and a letter number. A false flag for letter 7 is a
  // failure, whereas a true flag for letter 8 does not answer this call.
  return {.command = "DeleteLetter",
          .call = [](client::Client& c) { return outcome_of(c.delete_letter(7)); },
          .requests = {exact("delete letter", FrameKind::C1, {0xC8, 0x00, 0x07, 0x00})},
          .answers = {{"Deleted", {letter_deleted(true, 7)}, "ok"},
                      {"NotDeleted", {letter_deleted(false, 7)}, "error: failed"},
                      {"OtherLetter", {letter_deleted(true, 8)}, "error: no answer"}},
          .silent = "error: no answer"};
}

// The update commands have no slot: a silent server leaves them to the handle's own limit.
ReplyCase ask_update() {
  // The first number of each answer is the status. Statuses 3 and 0 print the version that
  // follows, while 2 prints none.
  return {.command = "AskUpdate",
          .call =
              [](client::Client& c) {
                // Each version part takes two bytes, high byte first, so 0.1.0 becomes 00 00 00 01
                // 00 00. The platform name follows its length, 0E for 14 characters; another name
                // needs another length byte.
                return outcome_of(c.ask_update(client::UpdateQuery{{0, 1, 0}, "windows-x86_64"}));
              },
          .requests = {exact("update query", FrameKind::C1,
                             {0xFA, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x0E, 'w', 'i', 'n', 'd', 'o', 'w', 's', '-',
                              'x', '8', '6', '_', '6', '4'})},
          .answers = {{"NotABuild", {update_answer(3, 1, 2, 3)}, "ok: not a build 1.2.3"},
                      {"NoBuild", {update_answer(0, 0, 1, 0)}, "ok: no build 0.1.0"},
                      {"NothingNew", {update_answer(2, 0, 0, 0)}, "ok: nothing new"}}};
}

ReplyCase fetch_update() {
  // Build and offset must stay compile-time constants, because the lambdas below use them without
  // capturing them.
  constexpr std::uint32_t build = 1;
  constexpr std::uint32_t offset = 4096;
  // Each answer repeats the requested build and offset, so the cases differ only in status and
  // data.
  auto chunk = [](std::string name, std::uint8_t status, Bytes data, std::string expected) {
    return Answer{std::move(name), {update_chunk(status, build, offset, std::move(data))}, std::move(expected)};
  };
  // What the data means depends on the status. With 0 it is the chunk itself and may not be empty;
  // with 2 it is the wait in milliseconds, high byte first, so 01 F4 is 500 and a single byte is
  // too short. Status 3 is a bad request whatever data it brings.
  return {.command = "FetchUpdate",
          .call = [](client::Client& c) { return outcome_of(c.fetch_update(build, offset)); },
          .requests = {exact("update chunk request", FrameKind::C1,
                             {0xFA, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00})},
          .answers = {chunk("Data", 0, {0x61, 0x62, 0x63}, "ok: 61 62 63"),
                      chunk("BuildGone", 1, {}, "error: the build is gone"),
                      chunk("Busy", 2, {0x01, 0xF4}, "error: busy, retry in 500 ms"),
                      chunk("NoData", 0, {}, "error: bad request"),
                      chunk("BusyWithoutWait", 2, {0x01}, "error: bad request"),
                      chunk("OtherStatus", 3, {0x01, 0x02}, "error: bad request")}};
}

}  // namespace

// The builders above are local to this source file, so a new case takes part only once it is
// listed here.
std::vector<ReplyCase> social_cases() {
  return {enter_castle(), enter_square(),  ask_event_entry(), trade_zen(),  guild_master_answer(), create_guild(),
          send_letter(),  read_letter(),   delete_letter(),   ask_update(), fetch_update()};
}

}  // namespace ovrid_client::test::reply_table
