// Random clicks and drops over a random inventory, warehouse, NPC box and trade offer, with a
// server that carries out or refuses each move. Whatever the bytes: the client never asks to move
// an item that is not where it says or onto cells that are taken, the server's containers always
// hold the same items, and the frame's item lists show every item once, except the one on the
// pointer and those waiting for an answer, which show at most at their target.
//
// Input: a layout part (how many items, their kinds and places) and then one step per two bytes
// (what happens, and where the pointer is).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/replies/replies.hpp"
#include "world/gui_state.hpp"
#include "client_harness.hpp"
#include "footsteps/grids.hpp"
#include "hand/drop_target.hpp"
#include "hand/occupancy.hpp"
#include "world/item_windows/item_clicks.hpp"
#include "world/item_windows/item_overlay.hpp"

namespace {

using namespace ovrid_gui;

using hand::ContainerKind;
using ovrid_client::client::ClientState;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_gui::paint::Point;
using ovrid_gui::paint::Rect;

// A fault of the rules under test.
[[noreturn]] void fault() { std::abort(); }

// Gives zeros once the input has ended, so a layout or step that is cut short still completes;
// done() is what stops the step loop.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
  std::uint8_t next() { return at_ < data_.size() ? data_[at_++] : 0; }
  [[nodiscard]] bool done() const { return at_ >= data_.size(); }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

// Kinds of every size the bags know, some that boxes refuse and some jewels.
constexpr std::array<ItemCode, 12> CODES{
    {{0, 3}, {0, 20}, {4, 1}, {4, 15}, {7, 1}, {8, 1}, {12, 15}, {13, 31}, {14, 1}, {14, 13}, {14, 41}, {15, 0}}};

ovrid_client::data::ItemAttrs attrs() {
  ovrid_client::data::ItemAttrs table;
  // Matched to CODES by position: {0, 20} is second there and gets {2, 4}. The client rules and
  // Server::free_for both read this table, so their answers can be compared.
  const std::array<ovrid_client::data::ItemSize, CODES.size()> sizes{
      {{1, 3}, {2, 4}, {2, 3}, {1, 2}, {2, 2}, {2, 3}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};
  for (std::size_t i = 0; i < CODES.size(); ++i) table.by_code[CODES[i]] = {"物品", sizes[i]};
  return table;
}

// Every item is told apart by its durability byte, its serial number here.
ItemRecord make(Bytes& in, std::uint8_t slot, std::uint8_t serial) {
  const ItemCode code = CODES[in.next() % CODES.size()];
  const std::uint8_t level = in.next() % 14;
  // Lays out the bytes decode_item reads: the level, 0 to 13, goes above the low three bits of
  // byte 1, so 13 becomes 104, and the group into the upper half of byte 5. The serial sits in
  // byte 2, which is read back as the durability.
  const std::array<std::uint8_t, 7> raw{code.index, static_cast<std::uint8_t>(level << 3),      serial, 0,
                                        0,          static_cast<std::uint8_t>(code.group << 4), 0};
  return ovrid_client::proto::msg::decode_item(slot, raw);
}

// The server's side: the containers, and the moves it carries out.
struct Server {
  ClientState state;
  // Held by reference, so the table must outlive the server.
  const ovrid_client::data::ItemAttrs& table;

  // Gives null for the inventory and the trade offer, which are not plain vectors of items;
  // callers deal with those two first. The containers behind the optionals must exist, which
  // start() sees to.
  std::vector<ItemRecord>* list(ContainerKind kind) {
    switch (kind) {
      case ContainerKind::Warehouse:
        return &state.warehouse->items;
      case ContainerKind::MixBox:
        return &*state.chaos_box;
      case ContainerKind::TrainerBox:
        return &*state.trainer_box;
      default:
        return nullptr;
    }
  }

  // Returns a copy, so the result remains valid after the item is taken away. An empty place gives
  // nullopt.
  [[nodiscard]] std::optional<ItemRecord> at(ContainerKind kind, std::uint8_t slot) {
    if (kind == ContainerKind::Inventory) {
      const auto it = state.inventory.find(slot);
      return it == state.inventory.end() ? std::nullopt : std::optional{it->second};
    }
    if (kind == ContainerKind::OwnTrade) {
      for (const auto& [s, item] : state.trade->our_offer) {
        if (s == slot) return item;
      }
      return std::nullopt;
    }
    if (auto* items = list(kind)) {
      for (const ItemRecord& item : *items) {
        if (item.slot == slot) return item;
      }
    }
    return std::nullopt;
  }

  // The cells of a container's items but the one at `skip`, counted afresh: a reference that
  // shares nothing with the rules under test.
  [[nodiscard]] bool free_for(ContainerKind kind, std::uint8_t slot, ovrid_client::data::ItemSize size,
                              std::optional<std::uint8_t> skip) {
    // Slots 0 to 11 of the inventory hold one item each whatever its size, so only the slot itself
    // counts and no cells are compared.
    if (kind == ContainerKind::Inventory && slot < 12) {
      return !state.inventory.contains(slot) || skip == slot;
    }
    const auto& grid = hand::grid_of(kind);
    // Bag cells are numbered after those 12 slots. In a grid of 8 columns, for example, slot 29
    // would be cell 17, which is column 1 of row 2.
    const int base = kind == ContainerKind::Inventory ? 12 : 0;
    const int column = (slot - base) % grid.columns;
    const int row = (slot - base) / grid.columns;
    if (slot < base || column + size.width > grid.columns || row + size.height > grid.rows) return false;
    // The three ways of storing items are brought to one list of slot and item, so that the
    // overlap test below is written once.
    std::vector<std::pair<std::uint8_t, ItemRecord>> items;
    if (kind == ContainerKind::Inventory) {
      for (const auto& [s, item] : state.inventory) items.emplace_back(s, item);
    } else if (kind == ContainerKind::OwnTrade) {
      items = {state.trade->our_offer.begin(), state.trade->our_offer.end()};
    } else {
      for (const ItemRecord& item : *list(kind)) items.emplace_back(item.slot, item);
    }
    for (const auto& [s, item] : items) {
      // Slots below the base cover no bag cells. Passing over the skipped item lets it move onto
      // cells it partly covers itself, such as one column to the side.
      if (s < base || skip == s) continue;
      const auto other = hand::cells_of(table, item.code());
      const int c = (s - base) % grid.columns;
      const int r = (s - base) / grid.columns;
      // Two rectangles are apart when one ends at or before the start of the other on either axis.
      // An item two wide at column 3 covers 3 and 4, so one at column 5 is clear of it since 5 >=
      // 3 + 2.
      const bool apart =
          c >= column + size.width || column >= c + other.width || r >= row + size.height || row >= r + other.height;
      if (!apart) return false;
    }
    return true;
  }

  // Taking from an empty place does nothing, so callers that need an item there must look with
  // at() first.
  void take(ContainerKind kind, std::uint8_t slot) {
    if (kind == ContainerKind::Inventory) {
      state.inventory.erase(slot);
    } else if (kind == ContainerKind::OwnTrade) {
      std::erase_if(state.trade->our_offer, [&](const auto& entry) { return entry.first == slot; });
    } else {
      std::erase_if(*list(kind), [&](const ItemRecord& item) { return item.slot == slot; });
    }
  }

  void put(ContainerKind kind, std::uint8_t slot, ItemRecord item) {
    // The box and warehouse lists find an item by its own slot field, so it must follow the move.
    // The place must be free: an inventory entry would be overwritten, while the other containers
    // would hold two items at one slot.
    item.slot = slot;
    if (kind == ContainerKind::Inventory) {
      state.inventory[slot] = item;
    } else if (kind == ContainerKind::OwnTrade) {
      state.trade->our_offer.emplace_back(slot, item);
    } else {
      list(kind)->push_back(item);
    }
  }

  // A move the client asked for must name the item where it lies and free cells.
  void check_move(const vocab::UserAction::MoveItem& move) {
    const auto item = at(move.from, move.from_slot);
    if (!item) fault();
    const bool same_container = move.from == move.to;
    // The source slot may be ignored only within one container. In another container the same
    // number is a different place, and an item lying there still blocks the move.
    const auto skip = same_container ? std::optional{move.from_slot} : std::nullopt;
    if (!free_for(move.to, move.to_slot, hand::cells_of(table, item->code()), skip)) fault();
  }

  // Expects a move that check_move has passed, as the item is read without a test. It is copied
  // and taken out before it is put back; the other way round, a move onto its own slot would
  // delete it.
  void carry_out(const vocab::UserAction::MoveItem& move) {
    const ItemRecord item = *at(move.from, move.from_slot);
    take(move.from, move.from_slot);
    put(move.to, move.to_slot, item);
  }

  // Sorted, so the result depends on which items exist and not on where they lie. A lost item and
  // a doubled one both change it.
  [[nodiscard]] std::vector<std::uint8_t> serials() const {
    std::vector<std::uint8_t> all;
    for (const auto& [slot, item] : state.inventory) all.push_back(item.durability);
    for (const ItemRecord& item : state.warehouse->items) all.push_back(item.durability);
    for (const ItemRecord& item : *state.chaos_box) all.push_back(item.durability);
    for (const ItemRecord& item : *state.trainer_box) all.push_back(item.durability);
    for (const auto& [slot, item] : state.trade->our_offer) all.push_back(item.durability);
    std::ranges::sort(all);
    return all;
  }
};

// The two panels do not overlap, so a pointer is over one of them at most.
constexpr Rect INVENTORY{520, 0, 760, 500};
constexpr Rect SIDE{40, 0, 280, 500};

// Fills all the optional containers before placing any item, because the methods of Server use
// them without a test. Up to 39 items are tried, and those that do not fit are dropped.
Server start(Bytes& in, const ovrid_client::data::ItemAttrs& table) {
  Server server{ClientState{}, table};
  ClientState& s = server.state;
  s.own_character.emplace();
  s.own_character->class_byte = static_cast<std::uint8_t>(in.next() & 0xE0);
  s.own_character->level = 400;
  s.own_character->strength = s.own_character->agility = s.own_character->energy = 2000;
  s.warehouse.emplace();
  s.chaos_box.emplace();
  s.trainer_box.emplace();
  s.trade.emplace("对方", 10);
  std::uint8_t serial = 1;
  const int count = in.next() % 40;
  for (int i = 0; i < count && serial < 250; ++i) {
    const std::uint8_t where = in.next();
    // The inventory is listed three times, so it gets three of every seven values of the
    // remainder.
    const ContainerKind kind = std::array{ContainerKind::Inventory, ContainerKind::Inventory, ContainerKind::Inventory,
                                          ContainerKind::Warehouse, ContainerKind::MixBox,    ContainerKind::TrainerBox,
                                          ContainerKind::OwnTrade}[where % 7];
    ItemRecord item = make(in, 0, serial);
    const auto size = hand::cells_of(table, item.code());
    const auto& grid = hand::grid_of(kind);
    const int base = kind == ContainerKind::Inventory ? 12 : 0;
    // The top bit of the byte sends an inventory item to one of the slots 0 to 11, whatever its
    // kind; otherwise it goes to a bag cell.
    const std::uint8_t slot = kind == ContainerKind::Inventory && (where & 0x80) != 0
                                  ? static_cast<std::uint8_t>(in.next() % 12)
                                  : static_cast<std::uint8_t>(base + in.next() % (grid.columns * grid.rows));
    // A refused item has used up its input bytes but not its serial, so the serials in play run
    // from 1 without gaps.
    if (!server.free_for(kind, slot, size, std::nullopt)) continue;
    server.put(kind, slot, item);
    ++serial;
  }
  return server;
}

// One arrangement of panels told three ways: where items are laid out, where a drop is accepted
// and where the pointer is. frame_of sets all three from the same rectangles so that they agree.
struct Frame {
  world::item_windows::ItemWindowLayout layout;
  hand::DropLayout drop;
  world::item_windows::ItemWindowInput input;
};

constexpr std::array<ContainerKind, 5> SIDE_WINDOWS{ContainerKind::Warehouse, ContainerKind::MixBox,
                                                    ContainerKind::TrainerBox, ContainerKind::OwnTrade,
                                                    ContainerKind::Shop};

// The NPC window the side window stands for in the state (none for the trade).
std::optional<npc::OpenNpcWindow> npc_window_of(ContainerKind side, std::uint8_t harmony) {
  const auto open = [](vocab::NpcWindow window) { return npc::OpenNpcWindow{std::move(window), 900}; };
  switch (side) {
    case ContainerKind::Warehouse:
      return open({vocab::NpcKind::Warehouse{}});
    case ContainerKind::MixBox:
      // The chaos machine and the harmony windows share the MixBox container; the harmony byte
      // tells them apart and has no effect for the other windows.
      if (harmony == hand::GOBLIN_BOX) return open({vocab::NpcKind::ChaosMachine{}});
      return open({vocab::harmony_window({harmony, {}})});
    case ContainerKind::TrainerBox:
      return open({vocab::NpcKind::Trainer{}});
    case ContainerKind::Shop: {
      // One article on sale at slot 9. Index 1 in byte 0 and group 14 in the upper half of byte 5,
      // as in make(), give the code {14, 1}.
      constexpr std::array<std::uint8_t, 7> potion{1, 0, 0, 0, 0, 14 << 4, 0};
      const ItemRecord goods = ovrid_client::proto::msg::decode_item(9, potion);
      return open({vocab::shop_window({goods})});
    }
    default:
      return std::nullopt;
  }
}

Frame frame_of(std::uint8_t side_window, Point pointer) {
  Frame f;
  f.layout.inventory = Point{INVENTORY.left, INVENTORY.top};
  f.drop.inventory = {true, INVENTORY};
  const Point side{SIDE.left, SIDE.top};
  // One side window is shown at a time, and the fields of the others keep their defaults. The shop
  // gets a place in the layout but no drop area.
  switch (SIDE_WINDOWS[side_window % SIDE_WINDOWS.size()]) {
    case ContainerKind::Warehouse:
      f.layout.warehouse = side;
      f.drop.warehouse = {true, SIDE};
      break;
    case ContainerKind::MixBox:
      f.layout.npc_box = side;
      f.drop.npc_box = {true, SIDE};
      break;
    case ContainerKind::TrainerBox:
      f.layout.trainer_box = side;
      f.drop.trainer = {true, SIDE};
      break;
    case ContainerKind::OwnTrade:
      f.layout.trade = side;
      f.drop.trade = {true, SIDE};
      break;
    default:
      f.layout.shop = side;
      break;
  }
  f.drop.pointer = pointer;
  f.input.pointer = pointer;
  f.input.npc_window = SIDE;
  return f;
}

using Key = std::pair<std::uint8_t, std::uint8_t>;  // container, slot

// Every item of a shown container appears once, but those on the pointer, being sold, having a
// jewel used on them or being moved, which appear nowhere; a moved one appears at its target
// instead while that container is shown. No place shows twice.
void check_lists(const Server& server, ContainerKind side, const world::item_windows::ItemWindowSlots& slots,
                 const world::GuiState& gui) {
  std::map<std::uint8_t, int> seen;  // serial → times shown
  for (const auto* list : {&slots.inventory, &slots.warehouse, &slots.box, &slots.own_offer}) {
    std::vector<Key> keys;
    for (const auto& placed : *list) {
      ++seen[placed.item.durability];
      keys.emplace_back(placed.container, placed.slot);
    }
    std::ranges::sort(keys);
    // After sorting, equal keys are neighbours, so one match means that two items are shown at the
    // same place.
    if (std::ranges::adjacent_find(keys) != keys.end()) fault();
  }
  // An item leaves the pointer when its move is asked for, so the two can never be set together.
  if (gui.hands.hand && gui.requests.move_in_flight) fault();
  // Collects the places whose item must not be drawn. In these keys 0 is the inventory, from which
  // sales and jewels come; a purchase hides nothing, as no item of the player is involved.
  std::vector<Key> hidden;
  if (gui.hands.hand) hidden.emplace_back(static_cast<std::uint8_t>(gui.hands.hand->source), gui.hands.hand->slot);
  const auto& move = gui.requests.move_in_flight;
  if (move) hidden.emplace_back(static_cast<std::uint8_t>(move->held.source), move->held.slot);
  const auto& shop = gui.requests.shop_in_flight;
  if (shop && shop->request == pending::ShopRequest::Sell) hidden.emplace_back(0, shop->slot);
  if (gui.hands.jewel_use) hidden.emplace_back(0, gui.hands.jewel_use->jewel_slot);

  std::map<std::uint8_t, int> expected;
  const auto expect = [&](ContainerKind kind, std::uint8_t slot, const ItemRecord& item) {
    const Key key{static_cast<std::uint8_t>(kind), slot};
    // A hidden item is still entered, with a count of 0. These entries are erased before the
    // comparison, because the shown counts never contain a zero.
    expected[item.durability] += std::ranges::find(hidden, key) == hidden.end() ? 1 : 0;
  };
  const ClientState& s = server.state;
  for (const auto& [slot, item] : s.inventory) expect(ContainerKind::Inventory, slot, item);
  if (side == ContainerKind::Warehouse) {
    for (const ItemRecord& item : s.warehouse->items) expect(side, item.slot, item);
  } else if (side == ContainerKind::MixBox) {
    for (const ItemRecord& item : *s.chaos_box) expect(side, item.slot, item);
  } else if (side == ContainerKind::TrainerBox) {
    for (const ItemRecord& item : *s.trainer_box) expect(side, item.slot, item);
  } else if (side == ContainerKind::OwnTrade) {
    for (const auto& [slot, item] : s.trade->our_offer) expect(side, slot, item);
  }
  // With the warehouse shown, an item on its way from there to the bag counts 0 at its source and
  // 1 at its target, so it is expected once. If it is bound for a container that is not shown, it
  // is expected nowhere.
  if (move && (move->target == ContainerKind::Inventory || move->target == side)) {
    expected[move->held.item.durability] += 1;
  }
  std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
  if (seen != expected) fault();
}

// The server answers whatever waits: a move (carried out or refused), a sale (the item leaves the
// bag), a purchase or a jewel use (both refused here).
void answer(Server& server, world::GuiState& gui, bool refuse, std::vector<std::uint8_t>& items) {
  namespace client = ovrid_client::client;
  if (gui.requests.move_in_flight) {
    const hand::PendingMove move = *gui.requests.move_in_flight;
    // The server changes before the client hears the result, so the next frame finds the item at
    // its new place. A refusal leaves the containers as they were.
    if (!refuse) server.carry_out({move.held.source, move.held.slot, move.target, move.target_slot});
    using MoveResult = vocab::outcome::Result<void, client::MoveItemError>;
    const MoveResult moved = refuse ? MoveResult(std::unexpected(client::MoveItemError::Refused)) : MoveResult();
    app::reply::handle(gui, vocab::outcome::MoveItem{moved});
  }
  if (const auto shop = gui.requests.shop_in_flight) {
    if (shop->request == pending::ShopRequest::Sell) {
      if (!refuse) {
        // The item must still lie where the sale said, even after a move answered just above.
        const auto sold = server.at(ContainerKind::Inventory, shop->slot);
        if (!sold) fault();
        // The sale is the one way an item leaves the game, so its serial goes from the expected
        // list too; otherwise the later comparison with serials() would fail. Serials are unique,
        // so exactly one entry is erased.
        std::erase(items, sold->durability);
        server.take(ContainerKind::Inventory, shop->slot);
      }
      using SellResult = vocab::outcome::Result<std::uint32_t, client::NpcError>;
      const SellResult sale = refuse ? SellResult(std::unexpected(client::NpcError::Refused)) : SellResult(100);
      app::reply::handle(gui, vocab::outcome::Sell{sale});
    } else {
      // Refusing each purchase means that no new item appears that would need a serial.
      app::reply::handle(gui, vocab::outcome::Buy{std::unexpected(client::NpcError::Refused)});
    }
  }
  if (gui.hands.jewel_use) app::reply::handle(gui, vocab::outcome::UseItemOn{std::unexpected(client::UseItemError::Refused)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in({data, size});
  // Built on the first run and kept for the later ones; the server of each run refers to it.
  static const ovrid_client::data::ItemAttrs table = attrs();
  Server server = start(in, table);
  // The serials that must exist from here on; a sale that is carried out is what shortens the
  // list.
  std::vector<std::uint8_t> items = server.serials();

  // Declared before gui, which is built on its client, so that it is destroyed after it.
  auto side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, ovrid_gui::footsteps::grids(), "Aria", ovrid_gui::config::Char{});
  std::uint8_t side_window = 0;
  std::uint8_t harmony = hand::GOBLIN_BOX;
  // Has to match side_window 0, the warehouse, or the first frame would show one window and the
  // state name another.
  gui.npc_window = npc_window_of(SIDE_WINDOWS[0], harmony);

  // An input that ends in the middle of a step gives 0 for the second byte.
  for (int steps = 0; steps < 400 && !in.done(); ++steps) {
    const std::uint8_t what = in.next();
    const std::uint8_t where = in.next();
    // The pointer: a cell of the inventory panel or of the side window, or anywhere.
    const bool on_inventory = (where & 0x80) != 0;
    const Rect& panel = on_inventory ? INVENTORY : SIDE;
    // The low three bits of the second byte give the column, the next four the row and the top bit
    // the panel; the low four bits of the first byte shift x by up to 15. For 0x8B and 0x05 that
    // is column 3 and row 1 of the inventory, at x = 520 + 8 + 84 + 5 = 617 and y = 38 + 28 = 66.
    const Point pointer{panel.left + 8 + 28.0f * (where % 8) + (what & 0x0F),
                        panel.top + 38 + 28.0f * ((where >> 3) % 16)};
    Frame f = frame_of(side_window, pointer);
    // The top three bits choose the step: 0 to 2 a primary click, 3 a secondary one, 4 another
    // side window and the rest an answer from the server. For example, 0x65 gives 3.
    switch (what >> 5) {
      case 0:
      case 1:
      case 2:
        f.input.primary = true;
        break;
      case 3:
        f.input.secondary = true;
        break;
      case 4:
        // The hand and the waiting requests are left alone, so an item may be held or moving while
        // its container is no longer shown.
        side_window = where;
        harmony = std::array<std::uint8_t, 4>{255, 0, 1, 2}[(where >> 2) % 4];
        gui.npc_window = npc_window_of(SIDE_WINDOWS[side_window % SIDE_WINDOWS.size()], harmony);
        continue;
      default:
        // An odd byte refuses and an even one carries out. No click happens in this step; the
        // changed state is laid out by the next step that clicks.
        answer(server, gui, (what & 1) != 0, items);
        continue;
    }
    const ClientState& snapshot = server.state;
    // Follows the order of a frame: the slots are laid out first, and the overlay and the clicks
    // then work on those same slots. The lists are checked before the click, so they show the
    // result of the earlier steps.
    const world::item_windows::ItemWindowSlots slots = world::item_windows::layout_item_slots(f.layout, snapshot, gui, table);
    check_lists(server, SIDE_WINDOWS[side_window % SIDE_WINDOWS.size()], slots, gui);
    const world::item_windows::ItemOverlay overlay = world::item_windows::item_overlay(f.drop, snapshot, gui, slots, {}, table);
    // A drop target must exist exactly while an item is on the pointer.
    if (overlay.drop.has_value() != gui.hands.hand.has_value()) fault();
    const auto action =
        world::item_windows::handle_item_clicks(f.input, snapshot, gui, slots, overlay.drop.value_or(hand::DropTarget{}), table);
    // Picking an item up changes nothing on the server, so it must still lie at its source and be
    // equal to the copy in the hand.
    if (gui.hands.hand && server.at(gui.hands.hand->source, gui.hands.hand->slot) != gui.hands.hand->item) fault();
    if (!action) continue;
    if (const auto* move = action->get_if<vocab::UserAction::MoveItem>()) {
      server.check_move(*move);
      // answer() later carries out the move recorded in gui and not this action, so the two must
      // name the same item and target.
      const auto& pending = gui.requests.move_in_flight;
      if (!pending || pending->held.source != move->from || pending->held.slot != move->from_slot ||
          pending->target != move->to || pending->target_slot != move->to_slot) {
        fault();
      }
    } else if (const auto* sell = action->get_if<vocab::UserAction::Sell>()) {
      if (server.at(ContainerKind::Inventory, sell->slot) == std::nullopt) fault();
    } else if (const auto* jewel = action->get_if<vocab::UserAction::UseItemOn>()) {
      // A jewel use names two places, and both must hold an item of the inventory.
      if (!server.at(ContainerKind::Inventory, jewel->source) || !server.at(ContainerKind::Inventory, jewel->target)) {
        fault();
      }
    }
    // Asking for something must not change the server by itself; moves and sales wait for
    // answer().
    if (server.serials() != items) fault();
  }
  return 0;
}
