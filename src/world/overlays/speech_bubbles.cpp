/*
 * Lays out and paints one bubble for each speaker who can be found in the snapshot.
 * paint_speech_bubbles asks bubble_anchor for the tail's tip, which relies on find_speaker for the
 * position and guild; then it wraps the lines, sizes the bubble round them and paints box, tail
 * and text in that order. Speakers without lines or without an anchor are skipped.
 */
#include "world/overlays/speech_bubbles.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "ovrid_client/data/guild.hpp"
#include "paint/snapped.hpp"
#include "world/overlays/text_rows.hpp"

namespace ovrid_gui::world::overlays {
namespace {

constexpr float LINE_LIFE = 10.0f;
constexpr float WRAP = 180.0f;
constexpr paint::Font FONT{13.0f};
constexpr float HEAD_LIFT = 30.0f;
constexpr float GUILD_LIFT = 15.0f;
constexpr float PLAIN_LIFT = 2.0f;

float line_fade(const effects::SpeechLine& line, vocab::Instant now) {
  return std::clamp(LINE_LIFE - vocab::age_secs(line.start, now), 0.0f, 1.0f);
}

// The speaker's point and guild: the own character, else a player in view, else an NPC in view.
struct Found {
  TilePoint point;
  const ovrid_client::data::GuildInfo* guild = nullptr;
};

// Names are matched in a fixed order and the first match decides: if it has no known position the
// result is none, and later groups are not tried.
std::optional<Found> find_speaker(std::string_view name, const SpeechContext& c) {
  const auto& snapshot = c.snapshot;
  if (snapshot.own_character && snapshot.own_character->name == name) {
    if (!c.own_point) return std::nullopt;
    // The own guild counts only while names are shown, so hiding them also lowers the own bubble.
    const auto* guild = c.names_shown ? ovrid_client::data::find_guild_info(snapshot.guild_info, snapshot.guild_number,
                                                                            snapshot.guild_status)
                                      : nullptr;
    return Found{*c.own_point, guild};
  }
  const auto player = std::ranges::find(snapshot.players, name, &ovrid_client::world::Player::name);
  if (player != snapshot.players.end()) {
    const Motion* motion = find_motion(c.motions, player->id);
    if (!motion) return std::nullopt;
    return Found{motion->point, ovrid_client::data::find_guild_info(snapshot.guild_info, player->guild_number,
                                                                    player->guild_status)};
  }
  const auto npc = std::ranges::find_if(snapshot.monsters, [name](const auto& m) { return m.is_npc && m.name == name; });
  if (npc == snapshot.monsters.end()) return std::nullopt;
  const Motion* motion = find_motion(c.motions, npc->id);
  if (!motion) return std::nullopt;
  return Found{motion->point, nullptr};
}

}  // namespace

std::optional<Point> bubble_anchor(std::string_view speaker, const SpeechContext& context, float ppp) {
  const std::optional<Found> found = find_speaker(speaker, context);
  if (!found) return std::nullopt;
  const Point head = context.view.to_screen({found->point.x, found->point.y});
  // A guild adds room above the head: the tail's tip sits 45 points above the figure's point with
  // a guild and 32 without.
  const float lift = found->guild ? GUILD_LIFT : PLAIN_LIFT;
  return Point{paint::snap(head.x, ppp), paint::snap(head.y - HEAD_LIFT - lift, ppp)};
}

void paint_speech_bubbles(paint::Painter& painter, std::span<const effects::SpeechEntry> speakers, vocab::Instant now,
                          const SpeechContext& context) {
  const float ppp = painter.pixels_per_point();
  for (const effects::SpeechEntry& speaker : speakers) {
    if (speaker.lines.empty()) continue;
    const std::optional<Point> anchor = bubble_anchor(speaker.speaker, context, ppp);
    if (!anchor) continue;
    std::vector<std::vector<TextRow>> laid;
    float width = 0;
    float height = 0;
    for (const effects::SpeechLine& line : speaker.lines) {
      // One entry is laid out per line, in the same order, so that the text loop below can take
      // each entry's fade from the line of the same index.
      laid.push_back(wrap_rows(painter, line.text, FONT, WRAP));
      width = std::max(width, rows_width(laid.back()));
      height += rows_height(laid.back());
    }
    // Leaves 6 points at each side and 4 above and below the text, which the text positions below
    // must match.
    const float w = width + 12;
    const float h = height + 8;
    const paint::Rect bubble =
        paint::snap(paint::Rect{anchor->x - w / 2, anchor->y - 5 - h, anchor->x + w / 2, anchor->y - 5}, ppp);
    const float g = line_fade(speaker.lines.back(), now);
    const paint::Colour fill = paint::scaled(paint::argb(0xd8080810), g);
    const paint::Stroke outline{1.0f, paint::scaled(paint::argb(0xff8a7a50), g)};
    painter.fill_rect(bubble, fill, 3);
    painter.stroke_rect(bubble, outline);
    // The tail's base starts one point inside the box so that the two overlap without a seam. Only
    // its two slanting sides are outlined, leaving the base open to the bubble.
    const std::array<Point, 3> tail{Point{anchor->x - 5, bubble.bottom - 1}, Point{anchor->x + 5, bubble.bottom - 1},
                                    *anchor};
    painter.fill_polygon(tail, fill);
    painter.line(tail[0], tail[2], outline);
    painter.line(tail[1], tail[2], outline);

    float y = bubble.top + 4;
    for (std::size_t i = 0; i < laid.size(); ++i) {
      const auto alpha = static_cast<std::uint8_t>(std::lround(255 * line_fade(speaker.lines[i], now)));
      // The colour channels carry the alpha as well, so the white dims along with its opacity.
      const paint::Colour white{alpha, alpha, alpha, alpha};
      for (const TextRow& row : laid[i]) {
        painter.text({paint::snap(bubble.left + 6, ppp), paint::snap(y, ppp)}, paint::LEFT_TOP, row.text, FONT, white);
        y += row.size.height;
      }
    }
  }
}

}  // namespace ovrid_gui::world::overlays
