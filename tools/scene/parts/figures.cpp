// The figures on the map: every class with its weapon (swung, raised, drawn), an outlaw, wings and
// the cape, monsters caught in the middle of an attack of each kind, NPCs, a summon and a pet with
// their labels, ground items with theirs, the own character with the merle on its perch and, in a
// second view, the own character dead. Drawn by the world view's own map painter over a plain
// checkered ground.
//
//   "figures": {"names": true, "attack_progress": 0.45}
//
// `names` is the names switch; `attack_progress` how far along the monsters' attacks are shown.

#include <chrono>
#include <string>
#include <vector>

#include "arts/builtin_looks.hpp"
#include "arts/look_queries.hpp"
#include "casts/attack_poses.hpp"
#include "casts/blows.hpp"
#include "casts/casts.hpp"
#include "casts/fades.hpp"
#include "casts/merle_strikes.hpp"
#include "guild/mark.hpp"
#include "guild/name_plate.hpp"
#include "figures/paint_mobs.hpp"
#include "paint/shadowed_text.hpp"
#include "scene_file.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::scene {
namespace {

using namespace std::chrono_literals;
using ovrid_client::client::ClientState;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::world::GroundItem;
using ovrid_client::world::Monster;
using ovrid_client::data::GuildInfo;
using ovrid_client::world::Player;

// One fixed present for both stages. Blows and attack poses are recorded as so long before NOW and
// the map is painted at NOW, so they are caught at the same moment on every run.
constexpr vocab::Instant NOW{1000s};
constexpr paint::Colour GROUND_A = paint::argb(0xFF34402C);
constexpr paint::Colour GROUND_B = paint::argb(0xFF3A4731);
constexpr paint::Colour CAPTION = paint::argb(0xFFF0E4B0);

// One map view: its rectangle, the own tile and everything the map painter reads.
struct Stage {
  paint::Rect rect;
  std::string caption;
  ClientState snapshot;
  view::Motions motions;
  view::TilePoint own{};
  casts::Fades fades;
  casts::Blows blows;
  casts::AttackPoses poses;
  casts::Casts casts;
  casts::MerleStrikes strikes;
  casts::TileMarks marks;
  std::optional<view::Tile> walk_target;
};

// The excellent bits go into raw[3], while group, index and level have fields of their own. The
// rest of the record keeps its defaults.
ItemRecord item(std::uint8_t group, std::uint8_t index, std::uint8_t level = 0, std::uint8_t excellent = 0) {
  ItemRecord record;
  record.group = group;
  record.index = index;
  record.level = level;
  record.raw[3] = excellent;
  return record;
}

// The id 1 and the name matter to the rest of the stage: ids given to other objects must differ
// from 1, and the summon in main_stage is tied to this character by the owner name "Aria".
ovrid_client::client::OwnCharacter own_character(std::uint8_t class_byte, std::uint8_t x, std::uint8_t y) {
  ovrid_client::client::OwnCharacter own;
  own.id = 1;
  own.name = "Aria";
  own.class_byte = class_byte;
  own.x = x;
  own.y = y;
  return own;
}

// Puts the player into the snapshot and its position into the motions under the same id, as the
// painter is given both. Callers finish with the returned reference before placing the next
// player, because emplace_back may move the stored ones.
Player& place(Stage& stage, ovrid_client::ObjectId id, std::string name, std::uint8_t class_byte, view::TilePoint at,
              bool facing_left = false) {
  Player player;
  player.id = id;
  player.name = std::move(name);
  player.class_byte = class_byte;
  // The motion holds the exact position, a facing direction and the whole tile. The casts drop any
  // fraction, and the coordinates must lie within 0 to 255 to fit the byte.
  stage.motions[id] = {at, {0, facing_left ? -1.0f : 1.0f}, static_cast<std::uint8_t>(at.x),
                       static_cast<std::uint8_t>(at.y)};
  return stage.snapshot.players.emplace_back(std::move(player));
}

Monster& place(Stage& stage, ovrid_client::ObjectId id, std::uint16_t monster_class, view::TilePoint at,
               bool facing_left = false) {
  Monster monster;
  monster.id = id;
  monster.monster_class = monster_class;
  // A class without a built-in look row still gets a readable name, such as "monster 500". The
  // returned reference has the same short life as the one for players.
  const arts::MobLookRow* row = arts::mob_look_row(monster_class);
  monster.name = row ? std::string(row->name) : "monster " + std::to_string(monster_class);
  stage.motions[id] = {at, {0, facing_left ? -1.0f : 1.0f}, static_cast<std::uint8_t>(at.x),
                       static_cast<std::uint8_t>(at.y)};
  return stage.snapshot.monsters.emplace_back(std::move(monster));
}

// Ground items have their tile in the item itself, so unlike players and monsters they get no
// motion entry.
void lay(Stage& stage, ovrid_client::ObjectId id, std::uint8_t x, std::uint8_t y,
         std::variant<ovrid_client::proto::msg::Money, ItemRecord> content) {
  GroundItem ground;
  ground.id = id;
  ground.x = x;
  ground.y = y;
  ground.content = std::move(content);
  stage.snapshot.ground_items.push_back(std::move(ground));
}

// The first class whose built-in look attacks this way.
std::optional<std::uint16_t> class_attacking(arts::AttackKind kind) {
  // Looks are tried in table order, each by the first id of its list. Looks that cannot be found
  // or have no attack are passed over, and main_stage leaves the place empty when nothing matches.
  for (const arts::MobLookRow& row : arts::MOB_LOOKS) {
    const auto look = arts::class_look(row.id_list[0], nullptr);
    if (!look) continue;
    const auto attack = arts::look_attack(look->rows, nullptr);
    if (attack && attack->kind == kind) return row.id_list[0];
  }
  return std::nullopt;
}

Stage main_stage(float attack_progress) {
  Stage stage;
  stage.rect = {0, 0, 960, 640};
  stage.caption = "figures on the map";
  // The view is centred by this tile, and the own character is given the same one. The other
  // objects are laid out in columns around it, so moving it means moving their coordinates as
  // well.
  stage.own = {100, 100};
  stage.snapshot.own_character = own_character(0x80, 100, 100);
  stage.snapshot.inventory[1] = item(13, 5);  // the merle's claw in the left hand

  // Every class, each with a weapon: a sword swinging, a staff raised, a bow drawn, then at rest.
  const std::uint8_t classes[] = {0x00, 0x20, 0x40, 0x60, 0x80};
  // Both hand tables run parallel to `classes`, and each code is a group and an index. The third
  // class holds its weapon in the left hand, and the last holds none.
  const std::optional<ItemCode> right[] = {ItemCode{0, 3}, ItemCode{5, 0}, std::nullopt, ItemCode{0, 1}, std::nullopt};
  const std::optional<ItemCode> left[] = {std::nullopt, std::nullopt, ItemCode{4, 1}, std::nullopt, std::nullopt};
  // Ids 20 to 24 stand at x 96 and y 86 to 102, four tiles apart. The blows further down refer to
  // these ids, so a change here has to be carried over there.
  for (std::size_t i = 0; i < 5; ++i) {
    const auto id = static_cast<ovrid_client::ObjectId>(20 + i);
    Player& player = place(stage, id, "class " + std::to_string(i), classes[i],
                           {96, 86 + 4 * static_cast<float>(i)}, i == 3);
    player.weapons = {right[i], left[i]};
    // The first two belong to a guild and carry its plate.
    if (i < 2) {
      // The plate is found through this number, so it must be the key under which guild_info is
      // filled below.
      player.guild_number = 7;
      player.guild_status = 0;
    }
  }
  guild::GuildMark mark{};
  for (std::size_t cell = 0; cell < mark.size(); ++cell) {
    const std::size_t row = cell / 8, column = cell % 8;
    // Draws a cross inside a frame on an 8 by 8 grid. The diagonals are tested first, so the
    // corners take 0x14 and not the frame's 6: cell 9 (row 1, column 1) is 0x14, cell 1 (row 0,
    // column 1) is 6 and cell 10 (row 1, column 2) is 0.
    mark[cell] = row == column || row + column == 7 ? 0x14 : (row == 0 || row == 7 || column == 0 || column == 7) ? 6 : 0;
  }
  stage.snapshot.guild_info[7] = {"龙盟", mark};
  // The three blows began 200, 150 and 30 ms before NOW, so each is seen under way. They belong to
  // the first three classes; ids 23 and 24 have none and show the figure at rest.
  stage.blows.start(20, NOW - 200ms, std::nullopt);
  stage.blows.start_pose(21, NOW - 150ms);
  stage.blows.start(22, NOW - 30ms, casts::TilePoint{1, 0});
  Player& outlaw = place(stage, 25, "outlaw", 0x20, {96, 106});
  outlaw.state = 5;
  outlaw.weapons.right_hand = ItemCode{0, 3};

  // Wings and the cape.
  const ItemCode wings[] = {{12, 0}, {12, 4}, {12, 37}, {13, 30}};
  const char* names[] = {"small wings", "wide wings", "great wings", "cape"};
  // The names and codes run in parallel. All four wear them on the same class byte, so the wings
  // are what differs between the figures.
  for (std::size_t i = 0; i < 4; ++i) {
    Player& player = place(stage, static_cast<ovrid_client::ObjectId>(30 + i), names[i], 0x40,
                           {101, 106 + 4 * static_cast<float>(i)});
    player.appearance.wings = wings[i];
  }

  // Monsters in the middle of an attack of each kind, and a skill hop.
  const arts::AttackKind kinds[] = {arts::AttackKind::Over, arts::AttackKind::Up, arts::AttackKind::Shoot,
                                    arts::AttackKind::Lunge, arts::AttackKind::Lunge};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto monster_class = class_attacking(kinds[i]);
    // A kind without a matching class leaves its place empty. The ids and rows hang on i, so the
    // other monsters keep theirs.
    if (!monster_class) continue;
    const auto id = static_cast<ovrid_client::ObjectId>(40 + i);
    place(stage, id, *monster_class, {105, 84 + 5 * static_cast<float>(i)}, i == 2);
    // Lunge is listed twice: both monsters have the same class, and the fifth is recorded as a
    // skill, to compare the hop with the plain lunge.
    const bool skill = i == 4;
    const float duration = skill ? 0.6f : 0.42f;
    // The start is set back by the wanted share of the attack's length. At 0.45 a plain attack
    // began 0.189 s before NOW and the skill 0.27 s before. The share shown is right as long as
    // the two durations agree with those the pose painter uses.
    stage.poses.record(id, NOW - std::chrono::duration_cast<vocab::Duration>(
                                     std::chrono::duration<float>(attack_progress * duration)),
                       skill);
  }

  // NPCs, a summon and a pet.
  const std::uint16_t npcs[] = {232, 233, 237, 251};
  for (std::size_t i = 0; i < 4; ++i) {
    Monster& npc = place(stage, static_cast<ovrid_client::ObjectId>(50 + i), npcs[i],
                         {91, 84 + 6 * static_cast<float>(i)});
    npc.is_npc = true;
    // Replaces the name that place() took from the look table, so that one label is in Chinese
    // characters.
    if (npcs[i] == 251) npc.name = "铁匠";
  }
  // The summon carries the own character's name as owner and is marked as coming from summons. The
  // pet after it has another owner and no such mark, which is the difference between the two.
  Monster& summon = place(stage, 60, 2, {105, 110});
  summon.owner = "Aria";
  summon.from_summons = true;
  place(stage, 61, 9, {105, 117}).owner = "Bo";

  // Ground items.
  lay(stage, 70, 109, 86, ovrid_client::proto::msg::Money{1234});
  // The items vary in level and excellent bits so that their labels can differ: level 7 with one
  // bit, level 2 with none, level 0 with six, and a plain one.
  lay(stage, 71, 109, 91, item(0, 3, 7, 0x01));
  lay(stage, 72, 109, 96, item(13, 19, 2));
  lay(stage, 73, 109, 101, item(13, 37, 0, 0x3F));
  lay(stage, 74, 109, 106, item(0, 0, 0));
  stage.walk_target = view::Tile{98, 103};
  return stage;
}

Stage dead_stage() {
  Stage stage;
  // Starts 10 pixels right of the main stage, which ends at 960, so the two views stay apart. Both
  // sets of ids may overlap because each stage has a snapshot and motions of its own.
  stage.rect = {970, 0, 1280, 300};
  stage.caption = "the own character dead";
  stage.own = {50, 50};
  auto own = own_character(0x80, 50, 50);
  own.alive = 0;
  stage.snapshot.own_character = own;
  stage.snapshot.inventory[1] = item(13, 5);
  return stage;
}

void paint_ground(paint::Painter& painter, const Stage& stage) {
  const view::ViewGeometry geometry = view::view_geometry(stage.rect, {stage.own.x, stage.own.y});
  const view::Tile first = geometry.tile_at({stage.rect.left, stage.rect.top});
  const view::Tile last = geometry.tile_at({stage.rect.right, stage.rect.bottom});
  // The range runs from the tile under the top left corner to the one under the bottom right, both
  // included, so tiles cut by the edge are painted too.
  for (std::int32_t x = first.x; x <= last.x; ++x) {
    for (std::int32_t y = first.y; y <= last.y; ++y) {
      const paint::Point centre = geometry.tile_centre({x, y});
      // Squares of 16 pixels around each tile centre. The colour follows the parity of x + y: tile
      // (100, 100) gets GROUND_B and its neighbour (100, 101) gets GROUND_A.
      painter.fill_rect({centre.x - 8, centre.y - 8, centre.x + 8, centre.y + 8}, (x + y) % 2 ? GROUND_A : GROUND_B);
    }
  }
}

void paint_stage(paint::Painter& painter, const Stage& stage, bool names, float time) {
  // The ground squares at the edges reach past the rectangle, and without the clip the two stages
  // would paint into the gap between them.
  const paint::ClipScope clip(painter, stage.rect);
  paint_ground(painter, stage);
  // The values are given by position, so their order must follow the fields of MapScene. Two
  // clocks go in: NOW, which is fixed, and `time`, which comes from the frame.
  const figures::MapScene map{stage.rect,
                                  stage.snapshot,
                                  stage.motions,
                                  stage.own,
                                  {0, 1},
                                  stage.fades,
                                  stage.blows,
                                  stage.poses,
                                  stage.casts,
                                  stage.strikes,
                                  stage.marks,
                                  stage.walk_target,
                                  names,
                                  tables::built_in_client_tables().item_attrs.get(),
                                  std::nullopt,
                                  NOW,
                                  time,
                                  nullptr};
  figures::paint_mobs(painter, map, {.name_plate = [](paint::Painter& p, paint::Point at, const GuildInfo& guild) {
                                           guild::paint_name_plate(p, at.x, at.y, guild);
                                         }});
  // Painted last so that the caption lies over the ground and figures.
  paint::paint_shadowed_text(painter, {(stage.rect.left + stage.rect.right) / 2, stage.rect.bottom - 6},
                             stage.caption, {13.0f, paint::FontFamily::Proportional}, CAPTION, 1.0f);
}

std::expected<Painting, SceneFault> read_figures(const json::Value& value, const std::string& where, SceneWorld&) {
  const auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto keys = only_keys(**object, {"names", "attack_progress"}, where); !keys) return std::unexpected(keys.error());
  const auto names = flag_or(value, "names", true, where);
  if (!names) return std::unexpected(names.error());
  // The upper bound stays below 1, so the attacks are shown before their full duration has passed.
  const auto progress = number_or(value, "attack_progress", 0.45, 0.0, 0.99, where);
  if (!progress) return std::unexpected(progress.error());
  // The stages are built once, when the scene is read, and then reused for every painting. The
  // shared pointer keeps them alive for as long as the returned painting exists, and copies of the
  // painting share them.
  auto stages = std::make_shared<std::vector<Stage>>();
  stages->push_back(main_stage(static_cast<float>(*progress)));
  stages->push_back(dead_stage());
  return [stages, names = *names](paint::Painter& painter, SceneFrame& frame) {
    for (const Stage& stage : *stages) paint_stage(painter, stage, names, static_cast<float>(frame.time));
  };
}

const PartRegistration registration{{"figures", 300, &read_figures}};

}  // namespace
}  // namespace ovrid_gui::scene
