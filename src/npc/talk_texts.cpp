/*
 * Answers a text number by scanning a small constant table of Chinese NPC lines, handing back a
 * view of a string literal that stays valid for the whole run.
 */
#include "npc/talk_texts.hpp"

#include <array>

namespace ovrid_gui::npc {
namespace {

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

}  // namespace

// A number missing from the table, such as 4, gives nullopt; the first match wins.
std::optional<std::string_view> npc_text(std::uint16_t number) {
  for (const NpcText& entry : NPC_TEXTS) {
    if (entry.number == number) return entry.text;
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::npc
