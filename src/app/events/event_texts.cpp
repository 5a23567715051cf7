/*
 * Turns numeric codes from client events into Chinese display lines, through two constant tables
 * and two switches. The table lookups return views of string literals, valid for the whole run,
 * while answers to guild and friend requests are owned strings, since some contain a name. An
 * unlisted code gives no line, except for a disconnection, which always gets one.
 */
#include "app/events/event_texts.hpp"

#include <array>

namespace ovrid_gui::app {
namespace {

// The position is the reason code, so inserting or reordering entries changes what other codes
// say: code 3 reads 服务器已满.
constexpr std::array<std::string_view, 12> DISCONNECT_TEXTS{
    "无法连接服务器", "连接中断 客户端/服务器不匹配", "账号已在线", "服务器已满",
    "账号在别处登录", "已被 GM 踢出", "密码错误", "账号不存在",
    "账号已被封停", "客户端版本与服务器不符", "进入游戏多次超时", "连接中断",
};
// Must stay a valid index of the table above, because the fallback reads it without a further
// check.
constexpr std::uint8_t CONNECTION_LOST = 11;

struct NpcText {
  std::uint16_t number;
  std::string_view text;
};

constexpr std::array NPC_TEXTS{
    NpcText{2, "试炼广场是勇士们证明自身勇气的场所。会把试炼广场招待券给符合条件的人。我们要收集到分散于这个世界的试炼之眼、"
               "试炼之钥和赛伦之石，并带着足够的金去找在灵泉林的赛伦哥布林。"},
    NpcText{3, "时间还没有到，请等一会儿再来，那时候就可以进入试炼广场了。"},
    NpcText{20, "虽然勇士有透明披风，但是必须要等到苍岩城堡开门才可以进入。"},
    NpcText{21, "你的勇气可想而知，但是没有透明披风就无法进入苍岩城堡，去苍岩城堡单凭勇气是不够的。"},
    NpcText{23, "伟大的勇士！您使我获得了新的力量，可以继续阻止魔族的入侵企图。为了表示谢意，让勇士一起分享我的战斗经验吧！"},
    NpcText{24, "你是修炼中的勇士。我相信你的勇气，打败这些怪物，把我的武器拿回来。"},
    NpcText{46, "非常感谢帮我找回了武器，这里十分危险，勇士们快点离开苍岩城堡吧。"},
};

ResultLine refusal(std::string text) { return {std::move(text), true}; }

}  // namespace

std::string_view disconnect_text(std::uint8_t code) {
  // Code 6 reads its own entry; code 12 or 200 is past the end and reads entry 11.
  return DISCONNECT_TEXTS[code < DISCONNECT_TEXTS.size() ? code : CONNECTION_LOST];
}

std::optional<std::string_view> npc_text(std::uint16_t number) {
  for (const NpcText& entry : NPC_TEXTS) {
    if (entry.number == number) return entry.text;
  }
  return std::nullopt;
}

std::optional<ResultLine> guild_join_refusal(std::uint8_t result, std::string_view name) {
  const std::string who(name);
  switch (result) {
    case 1: return refusal(who + " 没有同意你的入盟申请");
    case 2: return refusal("战盟人数已满");
    case 3: return refusal("等级不够，不能加入战盟");
    case 4: return refusal(who + " 不是战盟盟主");
    case 5: return refusal("你已在战盟里");
    case 6: return refusal(who + " 正忙，请稍后再申请");
    default: return std::nullopt;
  }
}

std::optional<ResultLine> friend_add_line(std::uint8_t result, std::string_view name, bool answers_our_request) {
  const std::string who(name);
  switch (result) {
    case 0:
      if (!answers_our_request) return std::nullopt;
      return ResultLine{"已把 " + who + " 加入好友列表。双方没有相互添加为好友时.好友一直显示为 [离线]状态", false};
    case 1: return refusal(who + "是不存在的角色名称");
    case 3: return refusal("无法继续添加. 请删除后再添加");
    case 4: return refusal(who + "已经添加为好友");
    case 5: return refusal("无法添加自己为好友");
    case 6: return refusal("对方等级 6 级以上才可以使用");
    case 7: return refusal("没能添加 " + who);
    default: return std::nullopt;
  }
}

}  // namespace ovrid_gui::app
