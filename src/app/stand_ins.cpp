#include "app/stand_ins.hpp"

#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

namespace ovrid_gui::app::stand_in {

asio::awaitable<void> update_task(std::shared_ptr<ovrid_client::client::Client> client,
                                  std::shared_ptr<update::UpdateStatus> status, std::uint8_t mode) {
  (void)client, (void)status;
  spdlog::debug("update task (mode {}) is not built yet: no update asked for", mode);
  co_return;
}

std::optional<bool> update_choice_dialog() { return std::nullopt; }

std::optional<std::string> castle_entry_refusal_text(const ovrid_client::client::CastleEntryRefusal& refusal) {
  (void)refusal;
  return std::nullopt;
}

std::optional<std::string> square_entry_refusal_text(const ovrid_client::client::SquareEntryRefusal& refusal) {
  (void)refusal;
  return std::nullopt;
}

std::string item_display_name(const ovrid_client::proto::msg::ItemRecord& item,
                              const ovrid_client::data::ItemAttrs& attrs) {
  if (const auto name = attrs.name(item.code())) return std::string(*name);
  return "物品 " + std::to_string(item.group) + "," + std::to_string(item.index);
}

std::optional<std::uint8_t> find_free_bag_slot(const ovrid_client::world::Inventory& inventory, std::uint8_t width,
                                               std::uint8_t height, const ovrid_client::data::ItemAttrs& attrs) {
  constexpr int side = 8;
  constexpr std::uint8_t first_bag_slot = 12;
  std::array<bool, side * side> taken{};
  for (const auto& [slot, item] : inventory) {
    if (slot < first_bag_slot || slot - first_bag_slot >= side * side) continue;
    const int position = slot - first_bag_slot;
    const auto size = attrs.size(item.code());
    const int row = position / side;
    const int column = position % side;
    // Clipped at the grid's edges, never wrapped.
    for (int r = row; r < std::min(row + std::max<int>(size.height, 1), side); ++r) {
      for (int c = column; c < std::min(column + std::max<int>(size.width, 1), side); ++c) taken[r * side + c] = true;
    }
  }
  const int w = std::max<int>(width, 1);
  const int h = std::max<int>(height, 1);
  for (int position = 0; position < side * side; ++position) {
    const int row = position / side;
    const int column = position % side;
    if (column + w > side || row + h > side) continue;
    bool fits = true;
    for (int r = row; r < row + h && fits; ++r) {
      for (int c = column; c < column + w && fits; ++c) fits = !taken[r * side + c];
    }
    if (fits) return static_cast<std::uint8_t>(position + first_bag_slot);
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::app::stand_in
