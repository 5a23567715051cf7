/*
 * Writes at most one red log line for a finished warehouse zen transfer, worded by its error.
 */
#include "warehouse/replies.hpp"

namespace ovrid_gui::warehouse {

void on(feedback::MessageLog& log, const vocab::outcome::WarehouseZen& done) {
  using ovrid_client::client::NpcError;
  const auto& result = done.result;
  // Testing the result first means the error is read only after a failure.
  if (result || result.error() == NpcError::NotInWorld || result.error() == NpcError::ClientStopped) return;
  const NpcError& error = result.error();
  log.push(error == NpcError::NoShopOpen ? "仓库已经关闭"
           : error == NpcError::Refused  ? "存取不了：金币不够，或超出上限"
                                         : "没有存取成功",
           feedback::LOG_RED);
}

}  // namespace ovrid_gui::warehouse
