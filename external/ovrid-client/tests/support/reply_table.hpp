#pragma once
// The reply table: for every command whose reply waits for the server, the world it needs, the
// request it must send, the server's answers and the outcome each of them gives, including the
// time-out of a silent server. A case expands into one row per answer (and one for the silence);
// each row runs against its own server and client.

#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/client.hpp"
#include "reply_messages.hpp"
#include "reply_requests.hpp"
#include "world_session.hpp"

namespace ovrid_client::test::reply_table {

using script::Request;
using script::ServerFrame;

// The world of every row: an Elf with mana for every skill it casts, standing on map 0, with an
// NPC and a monster close by and an item on the ground next to it.
inline constexpr ObjectId OWN_ID = 0x1234;
inline constexpr std::uint8_t HOME_X = 130;
inline constexpr std::uint8_t HOME_Y = 130;
inline constexpr ObjectId NPC_ID = 0x0100;
inline constexpr std::uint16_t NPC_CLASS = 226;
inline constexpr ObjectId MONSTER_ID = 0x0200;
inline constexpr std::uint16_t MONSTER_CLASS = 3;
inline constexpr ObjectId GROUND_ID = 0x0300;
[[nodiscard]] WorldStart reply_world_start();

// One handle call, its outcome told as text: "ok", "ok: <value>" or "error: <display text>".
using Call = std::function<asio::awaitable<std::string>(client::Client&)>;

struct Exchange {
  Call call{};
  std::vector<Request> requests{};  // in order
  std::vector<ServerFrame> answers{};
  std::string expected{};
};

struct Answer {
  std::string name{};
  std::vector<ServerFrame> frames{};
  std::string expected{};
};

struct ReplyCase {
  std::string command{};
  std::vector<ServerFrame> setup{};  // sent before anything else
  std::vector<Exchange> before{};    // earlier commands the case needs (a window opened, ...)
  Call call{};
  std::vector<Request> requests{};
  std::vector<Answer> answers{};
  std::optional<std::string> silent{};  // the outcome when the server never answers
};

struct ReplyRow {
  std::string name{};  // Command_Answer
  std::vector<ServerFrame> setup{};
  std::vector<Exchange> exchanges{};  // the row's own exchange is the last
};

[[nodiscard]] std::vector<ReplyRow> expand(const std::vector<ReplyCase>& cases);
// gtest shows a row by its name.
void PrintTo(const ReplyRow& row, std::ostream* out);

// The cases, by area.
[[nodiscard]] std::vector<ReplyCase> npc_window_cases();
[[nodiscard]] std::vector<ReplyCase> item_cases();
[[nodiscard]] std::vector<ReplyCase> social_cases();
[[nodiscard]] std::vector<ReplyCase> movement_cases();

// --- outcomes
[[nodiscard]] std::string describe(std::uint8_t value);
[[nodiscard]] std::string describe(std::uint16_t value);
[[nodiscard]] std::string describe(std::uint32_t value);
[[nodiscard]] std::string describe(region::TilePos pos);
[[nodiscard]] std::string describe(const proto::msg::ItemRecord& item);
[[nodiscard]] std::string describe(const client::ItemList& items);
[[nodiscard]] std::string describe(const client::NpcTalkAnswer& answer);
[[nodiscard]] std::string describe(const client::MixingNpcAnswer& answer);
[[nodiscard]] std::string describe(const client::MixAnswer& answer);
[[nodiscard]] std::string describe(const client::PickedUp& picked);
[[nodiscard]] std::string describe(const std::optional<std::uint8_t>& value);
[[nodiscard]] std::string describe(const std::string& text);
[[nodiscard]] std::string describe(const client::UpdateAnswer& answer);
[[nodiscard]] std::string describe(const std::vector<std::uint8_t>& data);

template <class T, class E>
[[nodiscard]] std::string describe_outcome(const std::expected<T, E>& result) {
  if (!result) return "error: " + result.error().to_string();
  if constexpr (std::is_void_v<T>) {
    return "ok";
  } else {
    return "ok: " + describe(*result);
  }
}

template <class T, class E>
asio::awaitable<std::string> outcome_of(client::Request<T, E> request) {
  auto result = co_await std::move(request);
  co_return describe_outcome(result);
}

// The description of an item as describe() gives it, for expected outcomes.
[[nodiscard]] std::string item_text(const script::reply::Item& item);
[[nodiscard]] std::string items_text(std::initializer_list<script::reply::Item> items);

// --- shared pieces of cases
[[nodiscard]] ServerFrame npc_nearby();
[[nodiscard]] Request npc_talk_request(ObjectId npc = NPC_ID);
// Opening a window first: the talk, its answer and the window's success.
[[nodiscard]] Exchange open_shop_first(std::initializer_list<script::reply::Item> wares);
[[nodiscard]] Exchange open_warehouse_first(std::initializer_list<script::reply::Item> stored);
[[nodiscard]] Exchange open_chaos_machine_first();
[[nodiscard]] Exchange open_trainer_first();

}  // namespace ovrid_client::test::reply_table
