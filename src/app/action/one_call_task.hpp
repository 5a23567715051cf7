#pragma once
// The body of a task that makes one call on the client handle and posts its result unchanged as
// the only field of its outcome. The body holds its own clone of the handle and copies of the
// arguments, so nothing the caller passes has to outlive it.

#include <memory>
#include <utility>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::app::action {

template <class Outcome, class Method, class... Args>
[[nodiscard]] asio::awaitable<Outcome> one_call(std::shared_ptr<ovrid_client::client::Client> client, Method method,
                                                Args... args) {
  // Awaited into a named local first: g++ 12 destroys an aggregate whose initializer holds a
  // co_await twice.
  auto result = co_await ((*client).*method)(std::move(args)...);
  Outcome done{std::move(result)};
  co_return done;
}

}  // namespace ovrid_gui::app::action
