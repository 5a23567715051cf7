// The two update commands, each raced against its answer limit: the limit passing first answers
// NoAnswer and cancels the command's wait.

#include <asio/experimental/awaitable_operators.hpp>

#include "update/task/clock_wait.hpp"
#include "update/task/update_task.hpp"

namespace ovrid_gui::update::task {
namespace {

using namespace asio::experimental::awaitable_operators;

template <class Result>
asio::awaitable<Result> within(asio::awaitable<Result> request, ClockHandle clock, std::chrono::milliseconds limit) {
  auto first = co_await (std::move(request) || wait_for(*clock, limit));
  // The kind by its enum's own name: g++ 12 cannot name a `using enum` member inside a template.
  if (first.index() == 1) co_return Result{std::unexpect, ovrid_client::client::UpdateServiceErrorKind::NoAnswer};
  Result answer = std::move(std::get<0>(first));
  co_return answer;
}

}  // namespace

// The commands are made outside the co_await: g++ 12 destroys an aggregate temporary inside one twice.

asio::awaitable<AnswerResult> ask_update(ClientHandle client, ovrid_client::client::UpdateQuery query,
                                         ClockHandle clock, std::chrono::milliseconds limit) {
  auto asking = client->ask_update(std::move(query));
  return within(std::move(asking), std::move(clock), limit);
}

asio::awaitable<PartResult> fetch_part(ClientHandle client, std::uint32_t id, std::uint32_t offset,
                                       ClockHandle clock, std::chrono::milliseconds limit) {
  auto fetching = client->fetch_update(id, offset);
  return within(std::move(fetching), std::move(clock), limit);
}

}  // namespace ovrid_gui::update::task
