/*
 * Supplies the wording, widths and spacing of the updater's two questions as plain data, with no
 * painting and no state; only the restart text varies, by the offered version.
 */
#include "update/dialogs.hpp"

namespace ovrid_gui::update {

DialogLayout restart_dialog_layout(BuildVersion offered) {
  return {.width = 300,
          .title = "重启更新",
          .title_space = 10,
          .lines = {{"重启将退出当前角色并启动新版本 " + version_text(offered) + "，确定吗？", 12}},
          .buttons = {"重启", "取消"}};
}

DialogLayout auto_update_dialog_layout() {
  return {.width = 320,
          .title = "自动更新",
          .title_space = 10,
          .lines = {{"有新版本时，是否在后台自动下载？下载完成后可一键重启更新。", 6},
                    {"以后可在 kestro.toml 中修改。", 12}},
          .buttons = {"开启自动更新", "不开启"}};
}

}  // namespace ovrid_gui::update
