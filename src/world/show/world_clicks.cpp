/*
 * Turns the pointer and the arrow keys into at most one action a call, with the refusals logged.
 * on_world_click sets the cursor, lets pet targeting take the click first, and then hands it to
 * the primary or the secondary handler, which try the picks in a fixed order of priority. The nova
 * skill has its own path: the caller passes the same `ready` value to nova_click and
 * on_world_click, so that one secondary press isn't used twice. The last key target and the
 * charging flag live in the GUI state and carry over between frames.
 */
#include "world/show/world_clicks.hpp"

#include <algorithm>

#include "casts/cast_forms.hpp"
#include "items/weapons.hpp"
#include "ovrid_client/data/skills.hpp"
#include "world/gui_rules.hpp"

namespace ovrid_gui::world::show {
namespace {

namespace action = vocab::action;
using pending::MovePermission;
using ovrid_client::data::SkillInfo;
using ovrid_client::data::Summon;

// The walking pair and the teleporting pair that may_move chooses between, for Blocked and
// TradeOpen in turn.
constexpr std::string_view WALK_BLOCKED = "框里有物品，不能走动：请先取出物品";
constexpr std::string_view WALK_IN_TRADE = "正在交易，不能走动";
constexpr std::string_view TELEPORT_BLOCKED = "框里有物品，不能传送：请先取出物品";
constexpr std::string_view TELEPORT_IN_TRADE = "正在交易，不能传送";
constexpr std::string_view MERLE_CANCELLED = "已取消伯劳的目标攻击";

// True when moving is free; otherwise the reason is logged (walking or teleporting words).
bool may_move(world::GuiState& gui, const ClientState& snapshot, bool teleport = false) {
  switch (pending::move_permission(gui.requests, snapshot)) {
    case MovePermission::Blocked: gui.log.push(teleport ? TELEPORT_BLOCKED : WALK_BLOCKED, feedback::LOG_RED); return false;
    case MovePermission::TradeOpen: gui.log.push(teleport ? TELEPORT_IN_TRADE : WALK_IN_TRADE, feedback::LOG_RED); return false;
    case MovePermission::Free: return true;
  }
  // Reached only by a value outside the cases above, which then counts as a refusal.
  return false;
}

bool knows(const OwnCharacter& own, std::uint8_t skill) {
  return std::ranges::find(own.learned_skills, skill) != own.learned_skills.end();
}

bool walkable(const TerrainGrid& grid, int x, int y) {
  // The range check must come before the casts: as a byte, 256 would wrap to 0 and -1 to 255, and
  // the tile at the opposite edge would be read.
  if (x < 0 || x > 255 || y < 0 || y > 255) return false;
  return ovrid_client::terrain::is_walkable(grid.attribute(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)));
}

vocab::UserAction attack(world::GuiState& gui, TargetPick target, bool secondary) {
  // The marker shows the goal of a clicked walk, which the attack replaces.
  gui.view.walk_marker.shown = false;
  return action::StartHunt{chosen_target_mode(target, secondary)};
}

// Null when the id isn't in this snapshot; the pointer refers into the snapshot and must not
// outlive it.
const ovrid_client::world::Player* player_of(const ClientState& snapshot, ObjectId id) {
  const auto found = std::ranges::find(snapshot.players, id, &ovrid_client::world::Player::id);
  return found == snapshot.players.end() ? nullptr : &*found;
}

bool is_friend(const ClientState& snapshot, std::string_view name) {
  // Without a friend list nobody counts as a friend, so the menu still offers to add the player.
  if (!snapshot.friends) return false;
  return std::ranges::any_of(*snapshot.friends, [&](const auto& entry) { return entry.name == name; });
}

void open_player_menu(world::GuiState& gui, const ClickWorld& world, ObjectId id, paint::Point at) {
  const ovrid_client::world::Player* player = player_of(world.snapshot, id);
  if (player == nullptr) return;
  // The guild entry needs both sides: the own character has no guild, and the lowest bit of the
  // other player's guild status is set.
  const bool may_join =
      world.snapshot.guild_status == ovrid_client::world::NO_GUILD && (player->guild_status & 0x01) != 0;
  gui.hud.player_menu = player_menu(id, player->name, at.x, at.y, !is_friend(world.snapshot, player->name), may_join);
}

std::optional<vocab::UserAction> primary_click(world::GuiState& gui, const ClickWorld& world, const PointerPicks& picks,
                                             paint::Point at) {
  // A click that release_hand takes ends here, so it doesn't also walk or attack.
  if (world::release_hand(gui.hands, gui.audio)) return std::nullopt;
  // Comes before both NPC branches, so a trade blocks opening a window as well as talking.
  if (gui.trade.trade_started && (picks.service_npc || picks.dialog_npc)) {
    gui.log.push(WALK_IN_TRADE, feedback::LOG_RED);
    return std::nullopt;
  }
  if (picks.service_npc) {
    // Ignored without a log line while a window is open or its closing is still pending.
    if (gui.npc_window || gui.requests.close_request || gui.requests.close_in_flight) return std::nullopt;
    gui.view.walk_marker.shown = false;
    return action::OpenNpcWindow{picks.service_npc->id, picks.service_npc->kind};
  }
  if (picks.dialog_npc) {
    if (gui.requests.talk_in_flight) return std::nullopt;
    // Marks the talk as under way, so further clicks on a dialog NPC give nothing until the flag
    // is cleared.
    gui.requests.talk_in_flight = true;
    gui.dialogs.npc_talk = *picks.dialog_npc;
    const auto npc = std::ranges::find(world.snapshot.monsters, *picks.dialog_npc, &ovrid_client::world::Monster::id);
    const bool envoy = npc != world.snapshot.monsters.end() && npc->monster_class == GUILD_ENVOY_CLASS;
    // Set or cleared on each talk, so the id of an earlier envoy can't linger when the next NPC is
    // of another class.
    gui.screen.guild_envoy_talk = envoy ? std::optional{*picks.dialog_npc} : std::nullopt;
    gui.view.walk_marker.shown = false;
    return action::TalkToNpc{*picks.dialog_npc};
  }
  if (picks.attack_target) {
    // Attacking is held to the walking rule too, with the same refusal words.
    if (!may_move(gui, world.snapshot)) return std::nullopt;
    return attack(gui, *picks.attack_target, false);
  }
  if (picks.player) {
    open_player_menu(gui, world, *picks.player, at);
    return std::nullopt;
  }
  if (picks.ground_item) {
    const auto item = std::ranges::find(world.snapshot.ground_items, *picks.ground_item,
                                        &ovrid_client::world::GroundItem::id);
    // The pick is only an id; an item that has left the snapshot gives no action.
    if (item == world.snapshot.ground_items.end()) return std::nullopt;
    if (auto pick_up = world::walk_or_refuse(gui.requests, gui.log, gui.view.walk_marker, *item, own_tile(world), world.snapshot)) return *pick_up;
    return std::nullopt;
  }
  // The tile is tested first, so a click that hits no tile doesn't log a refusal.
  if (!picks.tile || !may_move(gui, world.snapshot)) return std::nullopt;
  gui.view.walk_marker = {.shown = true, .x = picks.tile->x, .y = picks.tile->y};
  return action::MoveGate{picks.tile->x, picks.tile->y};
}

std::optional<vocab::UserAction> area_skill(world::GuiState& gui, const ClickWorld& world, const PointerPicks& picks) {
  if (!world.hunt.skill_chosen || !knows(world.own, world.hunt.skill)) return std::nullopt;
  const SkillInfo* info = SkillInfo::area(world.hunt.skill);
  // Needs an area record for the skill and a tile to aim at, and gives nothing while the own
  // tile's attribute is 1.
  if (info == nullptr || !picks.tile || own_tile_attribute_is_1(world)) return std::nullopt;
  if (casts::is_arrow_cast(world.hunt.skill)) {
    // Arrow skills alone need a usable ranged hand; the returned code also selects the refusal
    // text.
    const std::uint8_t reason = items::usable_ranged_hand(items::equipped_weapons(world.snapshot.inventory));
    if (reason != items::RANGED_READY) {
      gui.log.push_string(ranged_refusal_text(reason, info->name), feedback::LOG_RED);
      return std::nullopt;
    }
  }
  return action::Attack{world.hunt.skill, picks.tile->x, picks.tile->y};
}

std::optional<vocab::UserAction> secondary_click(world::GuiState& gui, const ClickWorld& world, const PointerPicks& picks) {
  if (world::release_hand(gui.hands, gui.audio)) return std::nullopt;
  // A monster under the pointer takes precedence over a chosen assist skill and is attacked; an
  // attackable player doesn't, so the assist is cast.
  const bool on_monster = picks.attack_target && picks.attack_target->kind == TargetKind::Monster;
  if (gui.screen.assist_skill && !on_monster) {
    const std::uint8_t skill = *gui.screen.assist_skill;
    if (skill == TELEPORT_SKILL) {
      if (!may_move(gui, world.snapshot, true)) return std::nullopt;
      // The flag works as a latch: once a teleport has gone out, further ones give nothing until
      // it is cleared.
      if (gui.stay.skip_welcome || !picks.tile || own_tile_attribute_is_1(world)) return std::nullopt;
      gui.stay.skip_welcome = true;
      gui.view.walk_marker.shown = false;
      return action::Teleport{picks.tile->x, picks.tile->y};
    }
    // Summoning needs no target, so it is settled before one is looked for.
    if (const Summon* summon = Summon::by_skill(skill)) return action::Summon{summon->skill};
    std::optional<ObjectId> target = picks.player ? picks.player : picks.summon;
    const auto* assist = ovrid_client::data::AssistSkill::for_class(skill, world.own.class_byte);
    // Falls back to the own character when neither a player nor a summon is picked. An assist
    // whose record has skill 48 goes there even with another player under the pointer.
    if (!target || (assist != nullptr && assist->skill == SELF_ONLY_ASSIST)) target = world.own.id;
    return action::CastBuff{*target, skill};
  }
  if (picks.attack_target) {
    if (!may_move(gui, world.snapshot)) return std::nullopt;
    return attack(gui, *picks.attack_target, true);
  }
  return area_skill(gui, world, picks);
}

}  // namespace

ovrid_client::region::TilePos own_tile(const ClickWorld& world) {
  return ovrid_client::client::object_tile_at(world.own, world.now);
}

bool own_tile_attribute_is_1(const ClickWorld& world) {
  // With no grid the answer is no, so the callers aren't held back by a map that is absent.
  if (world.grid == nullptr) return false;
  const auto tile = own_tile(world);
  return world.grid->attribute(tile.x(), tile.y()) == 1;
}

std::optional<vocab::UserAction> arrow_walk(world::GuiState& gui, const ClickWorld& world, const WorldKeys& keys) {
  const int a = keys.walk_x, b = keys.walk_y;
  if (a == 0 && b == 0) {
    // Letting go forgets the last target, so a new press towards the same tile sends the walk
    // again.
    gui.screen.key_walk_target.reset();
    return std::nullopt;
  }
  if (world.own.alive == 0) return std::nullopt;
  const MovePermission permission = pending::move_permission(gui.requests, world.snapshot);
  if (permission != MovePermission::Free) {
    // The reason is logged on the press alone; a held key would otherwise fill the log frame by
    // frame.
    if (keys.arrow_pressed) may_move(gui, world.snapshot);
    return std::nullopt;
  }
  if (world.grid == nullptr) return std::nullopt;
  const auto tile = own_tile(world);
  const int x = tile.x(), y = tile.y();
  const TerrainGrid& grid = *world.grid;
  std::optional<world::KeyWalkTarget> target;
  const auto at = [](int tx, int ty) {
    return world::KeyWalkTarget{static_cast<std::uint8_t>(tx), static_cast<std::uint8_t>(ty)};
  };
  const bool diagonal = a != 0 && b != 0;
  // A diagonal step needs the goal and both tiles beside it. From (10,10) with (1,1), the step to
  // (11,11) needs (11,10) and (10,11) as well; if (10,11) is closed, the walk slides to (11,10).
  // The x direction is tried before y.
  if (walkable(grid, x + a, y + b) && (!diagonal || (walkable(grid, x + a, y) && walkable(grid, x, y + b)))) {
    target = at(x + a, y + b);
  } else if (a != 0 && walkable(grid, x + a, y)) {
    target = at(x + a, y);
  } else if (b != 0 && walkable(grid, x, y + b)) {
    target = at(x, y + b);
  }
  // A held key gives the same target until the own tile changes, so each step is sent once and not
  // in every frame.
  if (!target || gui.screen.key_walk_target == target) return std::nullopt;
  gui.screen.key_walk_target = target;
  gui.view.walk_marker.shown = false;
  return action::MoveGate{target->x, target->y};
}

// A held item, a chosen assist skill or pet targeting has its own use for the click, so each of
// them rules the nova out.
bool nova_ready(const world::GuiState& gui, const ClickWorld& world) {
  return !gui.hands.hand && !gui.screen.assist_skill && !gui.hud.pet_targeting && world.hunt.skill_chosen &&
         world.hunt.skill == NOVA_SKILL && knows(world.own, NOVA_SKILL);
}

std::optional<vocab::UserAction> nova_click(world::GuiState& gui, const ClickWorld& world, const WorldInput& input,
                                          bool ready) {
  if (ready && input.secondary_pressed && input.hovered && !own_tile_attribute_is_1(world)) {
    if (!may_move(gui, world.snapshot)) return std::nullopt;
    gui.view.walk_marker.shown = false;
    // Press and release within one frame skip the charge: the attack goes at once and the charging
    // flag stays untouched.
    if (input.secondary_released) return action::AttackTarget{};
    gui.screen.nova_charging = true;
    return action::CastSelfSkill{};
  }
  // Doesn't ask for `ready`, so a running charge still ends on release if the skill or the hand
  // changed meanwhile.
  if (input.secondary_released && gui.screen.nova_charging) {
    gui.screen.nova_charging = false;
    // The charge's effect and sound are stopped together with the flag, before the attack goes
    // out.
    gui.effects.casts.release_charge(world.own.id, world.now);
    sound::cancel_sound(gui.audio, CHARGE_SOUND);
    return action::AttackTarget{};
  }
  return std::nullopt;
}

ClickResult on_world_click(world::GuiState& gui, const ClickWorld& world, const WorldInput& input,
                           const PointerPicks& picks, bool ready) {
  ClickResult result;
  if (!gui.hands.hand && input.hovered && input.pointer) {
    // A summon earns the hand only when the chosen assist skill has a name for the own class.
    const bool assist_on_summon =
        picks.summon && gui.screen.assist_skill &&
        ovrid_client::data::assist_skill_name(*gui.screen.assist_skill, world.own.class_byte).has_value();
    if (picks.service_npc || picks.dialog_npc || picks.ground_item || picks.player || assist_on_summon) {
      result.cursor = Cursor::Hand;
    }
  }
  // Set after the hand and before the pointer check, so the crosshair wins and shows even without
  // a pointer.
  if (gui.hud.pet_targeting) result.cursor = Cursor::Crosshair;
  if (!input.pointer) return result;

  // While targeting, either button is used up here: a primary click on a monster sends the pet,
  // and any other click cancels the mode without reaching the world.
  if (gui.hud.pet_targeting) {
    if (input.primary_clicked && picks.monster_target) {
      gui.hud.pet_targeting = false;
      result.action = action::PetCommand{*picks.monster_target, MERLE_ATTACK_MODE};
      return result;
    }
    if (input.primary_clicked || input.secondary_clicked) {
      gui.hud.pet_targeting = false;
      gui.log.push(MERLE_CANCELLED, feedback::LOG_GOLD);
      return result;
    }
  }
  // With `ready` set, the secondary click belongs to nova_click. Otherwise the secondary button
  // wins when both are clicked in one frame.
  if (input.secondary_clicked && !ready) {
    result.action = secondary_click(gui, world, picks);
  } else if (input.primary_clicked) {
    result.action = primary_click(gui, world, picks, *input.pointer);
  }
  return result;
}

world::PlayerMenu player_menu(ObjectId player, std::string_view name, float x, float y, bool not_a_friend,
                            bool may_join) {
  using Option = world::PlayerMenuOption;
  const auto code = [](Option option) { return static_cast<std::uint8_t>(option); };
  world::PlayerMenu menu{.name = std::string{name},
                       .options = {code(Option::Trade), code(Option::Party), code(Option::Whisper)},
                       .anchor = {x, y},
                       .player = player};
  // The optional entries go after the fixed three, so those keep their places in the menu.
  if (not_a_friend) menu.options.push_back(code(Option::AddFriend));
  if (may_join) menu.options.push_back(code(Option::InviteToGuild));
  return menu;
}

std::string ranged_refusal_text(std::uint8_t reason, std::string_view skill_name) {
  static constexpr std::string_view REASONS[] = {"没有装备弓或弩", "右手没有装备弓箭", "左手没有装备弩箭"};
  // The code is used as an index, so 0 to 2 have a text and anything from 3 up gives an empty
  // string instead of reading past the table.
  if (reason >= std::size(REASONS)) return {};
  return "无法" + std::string{skill_name} + "：" + std::string{REASONS[reason]};
}

vocab::HuntMode chosen_target_mode(TargetPick target, bool secondary) {
  // The target's kind shrinks to a flag here: true for a player, false for anything else.
  return vocab::HuntMode::chosen(target.id, target.kind == TargetKind::Player, secondary);
}

}  // namespace ovrid_gui::world::show
