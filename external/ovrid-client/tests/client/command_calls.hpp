#pragma once
// Every command method of the handle, one row each with the tag it sends; the arguments pass every
// check of the handle. Two halves in units of their own, since each row is a coroutine.

#include <asio/awaitable.hpp>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "client_test_support.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_client::client::testing {

struct Call {
  std::string_view name;
  std::uint8_t tag;
  std::function<asio::awaitable<Outcome>(Client&)> call;
};

std::vector<Call> command_calls_first();
std::vector<Call> command_calls_second();

}  // namespace ovrid_client::client::testing
