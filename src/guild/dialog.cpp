/*
 * Decides what the guild create form says about its name and whether it can be submitted. All
 * three functions trim the name first, so spaces around it affect neither check nor count.
 */
#include "guild/dialog.hpp"

#include "modals/widgets.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_gui::guild {
namespace {

using ovrid_client::data::GuildNameError;

}  // namespace

StatusLine name_status(const GuildCreateForm& form) {
  if (form.creating) return {"正在创建…", modals::GREY};
  const auto checked = ovrid_client::data::check_guild_name(ovrid_client::proto::trim_white_space(form.name));
  if (!checked) {
    switch (checked.error().kind()) {
      // An empty name is not reported as an error; the line stays blank, though can_create still
      // refuses it.
      case GuildNameError::Empty: return {" ", modals::GREY};
      case GuildNameError::TooLong: return {"名称太长", modals::RED};
      case GuildNameError::NotGbk: return {"名称含有无法使用的字符", modals::RED};
      case GuildNameError::HasWhitespace: return {"名称不能有空格", modals::RED};
    }
  }
  // Comes after the name check, so a fault in the current name hides the earlier refusal.
  if (form.failed) return {"没有创建成功，原因见消息栏", modals::RED};
  return {" ", modals::GREY};
}

bool can_create(const GuildCreateForm& form) {
  return !form.creating &&
         ovrid_client::data::check_guild_name(ovrid_client::proto::trim_white_space(form.name)).has_value();
}

std::string name_counter(std::string_view name) {
  // Counts bytes, not characters: two Chinese characters count as 4.
  return std::to_string(ovrid_client::proto::msg::gbk_len(ovrid_client::proto::trim_white_space(name))) + "/" +
         std::to_string(GuildNameError::max_gbk_bytes);
}

}  // namespace ovrid_gui::guild
