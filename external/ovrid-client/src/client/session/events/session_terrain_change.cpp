// The server changing terrain attributes of the map we stand on (gates opening, walls falling).

#include <vector>

#include "session/messenger/messenger_steps.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_client::client::messenger {

void on(Session& session, InWorld& in, const M::TerrainChange& change) {
  const std::uint8_t map = in.world->own.map;
  std::vector<terrain::AttributeRect> rects;
  rects.reserve(change.rects.size());
  for (const auto& rect : change.rects) rects.push_back({rect.x1, rect.y1, rect.x2, rect.y2});
  // The cache takes its own lock; holders of the old grid keep it until they ask again.
  terrain::patch_map_terrain(*session.shared().terrain, map, change.attributes, change.clear, rects);
  session.publish_snapshot();
  session.emit_event(ClientEvent::TerrainChanged{change.rects, static_cast<std::uint8_t>(change.clear),
                                                 static_cast<std::uint8_t>(change.cells), map, change.attributes});
}

}  // namespace ovrid_client::client::messenger
