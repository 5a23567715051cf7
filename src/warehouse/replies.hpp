#pragma once
// What the answer to a warehouse zen transfer writes in the log.

#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::warehouse {

void on(feedback::MessageLog& log, const vocab::outcome::WarehouseZen& done);

}  // namespace ovrid_gui::warehouse
