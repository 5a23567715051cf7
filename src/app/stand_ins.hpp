#pragma once
// What the frame update and the reply handlers need of parts that later work builds. Each stands
// in with the least behaviour, under the name its caller keeps: the texts answer nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::app::stand_in {

// The line the Castle or Square entry window logs for a refusal, or none.
[[nodiscard]] std::optional<std::string> castle_entry_refusal_text(const ovrid_client::client::CastleEntryRefusal& refusal);
[[nodiscard]] std::optional<std::string> square_entry_refusal_text(const ovrid_client::client::SquareEntryRefusal& refusal);

// An item's name as the panels will show it: for now its name in the item attributes, or its code.
[[nodiscard]] std::string item_display_name(const ovrid_client::proto::msg::ItemRecord& item,
                                            const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::app::stand_in
