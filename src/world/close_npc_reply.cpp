/*
 * Ends the wait for the close answer before looking at the count, so an emptied box also frees the
 * flag.
 */
#include "world/close_npc_reply.hpp"

#include <string>

namespace ovrid_gui::world {

void on(GuiState& gui, const vocab::outcome::CloseNpcWindow& done) {
  gui.requests.close_in_flight = false;
  if (done.left_in_box == 0) return;
  gui.log.push_string("背包放不下框里的 " + std::to_string(done.left_in_box) + " 件物品，服务器已放回背包，重新登录后可见",
                      feedback::LOG_RED);
}

}  // namespace ovrid_gui::world
