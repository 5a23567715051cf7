// The shop, item, skill, pet and trade tasks: one call each, but for the self skill that halts
// first.

#include <utility>

#include "app/action/action_tasks.hpp"
#include "app/action/one_call_task.hpp"
#include "app/requests/movement_requests.hpp"

namespace ovrid_gui::app::action {
namespace {

namespace client = ovrid_client::client;

// The restore button repairs the pet the left hand holds.
constexpr bool RESTORE_LEFT_HAND = false;

// The session says which answer came: the item made, or the box resent after a failure, however
// many records it holds.
std::expected<outcome::MixResult, client::NpcError> mix_result(std::expected<client::MixAnswer, client::NpcError> answer) {
  if (!answer) return std::unexpected(answer.error());
  if (auto* made = std::get_if<client::MixAnswer::Made>(&answer->answer)) {
    return outcome::MixResult{outcome::MixResult::Made{made->item}};
  }
  return outcome::MixResult{outcome::MixResult::Failed{std::move(std::get<client::MixAnswer::BoxResent>(answer->answer).items)}};
}

}  // namespace

// Replies are awaited into named locals before an outcome is built from them: g++ 12 destroys an
// aggregate whose initializer holds a co_await twice.

asio::awaitable<outcome::Buy> run(ClientHandle client, Buy request) {
  return one_call<outcome::Buy>(std::move(client), &Client::buy, request.shop_slot);
}

asio::awaitable<outcome::Sell> run(ClientHandle client, Sell request) {
  return one_call<outcome::Sell>(std::move(client), &Client::sell, request.slot);
}

asio::awaitable<outcome::UseItem> run(ClientHandle client, UseItem request) {
  auto used = co_await client->use_item(request.slot);
  outcome::UseItem done{std::move(used), request.item};
  co_return done;
}

asio::awaitable<outcome::UseItemOn> run(ClientHandle client, UseItemOn request) {
  return one_call<outcome::UseItemOn>(std::move(client), &Client::use_item_on, request.source, request.target);
}

asio::awaitable<outcome::ChaosMix> run(ClientHandle client, ChaosMix request) {
  auto box = co_await client->chaos_mix(request.mix_kind);
  outcome::ChaosMix done{mix_result(std::move(box))};
  co_return done;
}

asio::awaitable<outcome::RestorePets> run(ClientHandle client, RestorePets) {
  return one_call<outcome::RestorePets>(std::move(client), &Client::restore_pets, RESTORE_LEFT_HAND);
}

asio::awaitable<outcome::RevivePet> run(ClientHandle client, RevivePet request) {
  auto box = co_await client->revive_pet(request.mix_kind);
  outcome::RevivePet done{mix_result(std::move(box))};
  co_return done;
}

asio::awaitable<outcome::AddPoint> run(ClientHandle client, AddPoint request) {
  return one_call<outcome::AddPoint>(std::move(client), &Client::add_point,
                                     ovrid_client::proto::msg::Stat{request.stat});
}

asio::awaitable<outcome::Skill> run(ClientHandle client, CastBuff request) {
  return one_call<outcome::Skill>(std::move(client), &Client::cast_buff, request.skill, request.target);
}

asio::awaitable<outcome::Skill> run(ClientHandle client, Summon request) {
  return one_call<outcome::Skill>(std::move(client), &Client::summon, request.skill);
}

asio::awaitable<outcome::Skill> run(ClientHandle client, CastSelfSkill) {
  outcome::Skill done{std::unexpected(client::AttackError{client::AttackError::ClientStopped})};
  const bool halted = co_await requests::halt(*client);
  if (!halted) co_return done;
  done.result = co_await client->cast_self_skill();
  co_return done;
}

asio::awaitable<outcome::PetCommand> run(ClientHandle client, PetCommand request) {
  return one_call<outcome::PetCommand>(std::move(client), &Client::pet_command,
                                        ovrid_client::proto::msg::PetOrder{request.mode}, request.target);
}

asio::awaitable<outcome::Trade> run(ClientHandle client, TradeRequest request) {
  return one_call<outcome::Trade>(std::move(client), &Client::trade_request, request.player);
}

asio::awaitable<outcome::Trade> run(ClientHandle client, TradeAnswer request) {
  return one_call<outcome::Trade>(std::move(client), &Client::trade_answer, request.accept);
}

asio::awaitable<outcome::Trade> run(ClientHandle client, TradeZen request) {
  return one_call<outcome::Trade>(std::move(client), &Client::trade_zen, request.amount);
}

// False is sent like true: withdrawing a confirmation is the session's business.
asio::awaitable<outcome::Trade> run(ClientHandle client, TradeOk request) {
  return one_call<outcome::Trade>(std::move(client), &Client::trade_ok, request.confirm);
}

asio::awaitable<outcome::Trade> run(ClientHandle client, TradeCancel) {
  return one_call<outcome::Trade>(std::move(client), &Client::trade_cancel);
}

}  // namespace ovrid_gui::app::action
