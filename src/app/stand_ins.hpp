#pragma once
// What the frame update and the reply handlers need of parts that later work builds. Each stands
// in with the least behaviour, under the name its caller keeps: the update task logs that it ran
// and asks for nothing; the texts and dialogs answer nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/event_errors.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "update/status.hpp"

namespace ovrid_gui::app::stand_in {

// The update task over the game connection.
[[nodiscard]] asio::awaitable<void> update_task(std::shared_ptr<ovrid_client::client::Client> client,
                                                std::shared_ptr<update::UpdateStatus> status, std::uint8_t mode);

// The update-choice dialog: yes, no, or nothing yet.
[[nodiscard]] std::optional<bool> update_choice_dialog();

// The line the Castle or Square entry window logs for a refusal, or none.
[[nodiscard]] std::optional<std::string> castle_entry_refusal_text(const ovrid_client::client::CastleEntryRefusal& refusal);
[[nodiscard]] std::optional<std::string> square_entry_refusal_text(const ovrid_client::client::SquareEntryRefusal& refusal);

// An item's name as the panels will show it: for now its name in the item attributes, or its code.
[[nodiscard]] std::string item_display_name(const ovrid_client::proto::msg::ItemRecord& item,
                                            const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::app::stand_in
