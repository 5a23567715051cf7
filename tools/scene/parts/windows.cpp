// The modal, social and event windows with made-up contents, each in a frame of its own where the
// scene places it, and one of them as a real modal over the dimmed screen.
//
//   "windows": {"show": [["amount", x, y], ...], "modal": "guild_create"}
//
// Names: amount, amount_short, trade_zen, sell, confirm, invite, exit_menu, message_box,
// guild_master, guild_create, guild_members, friends_panel, friends_mail, friends_add,
// friends_delete, friends_read, friends_write, square_entry, square_result, castle_entry,
// castle_result, weapon_glyphs.

#include <imgui.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../scene_file.hpp"
#include "castle/windows.hpp"
#include "friends/list_area.hpp"
#include "friends/panel.hpp"
#include "friends/windows.hpp"
#include "guild/member_area.hpp"
#include "guild/windows.hpp"
#include "ovrid_client/data/event_tiers.hpp"
#include "modals/amount_window.hpp"
#include "modals/confirm_window.hpp"
#include "modals/invite_window.hpp"
#include "modals/message_box.hpp"
#include "modals/modal.hpp"
#include "modals/popup_menu.hpp"
#include "modals/sell_window.hpp"
#include "paint/draw_list_painter.hpp"
#include "square/windows.hpp"
#include "trade/zen_window.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::scene {
namespace {

using ovrid_client::world::Friend;
using ovrid_client::world::Letter;
using ovrid_client::world::FriendList;
using ovrid_client::world::LetterList;

// Sets four fields and leaves the rest at their defaults. The inventory in Contents repeats the
// slot number as its key, so the two must agree.
ovrid_client::proto::msg::ItemRecord item(std::uint8_t slot, std::uint8_t group, std::uint8_t index,
                                          std::uint8_t level) {
  ovrid_client::proto::msg::ItemRecord record;
  record.slot = slot;
  record.group = group;
  record.index = index;
  record.level = level;
  return record;
}

// Turns the drawn rows into 64 cell values, row by row: '.' is 0, a digit is its own value and
// letters count on from 'a' as 10. The first 'c' of the last row, at r 7 and c 3, puts 12 into
// mark[59].
guild::GuildMark sample_mark() {
  guild::GuildMark mark{};
  constexpr std::array<const char*, 8> rows{"..4444..", ".466664.", "46633664", "46333364",
                                            "46333364", "46633664", ".466664.", "..4cc4.."};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < 8; ++c) {
      const char cell = rows[r][c];
      mark[r * 8 + c] = cell == '.' ? 0 : static_cast<std::uint8_t>(cell >= 'a' ? cell - 'a' + 10 : cell - '0');
    }
  }
  return mark;
}

// Every window's made-up state, kept across the frames of a render.
struct Contents {
  std::string amount_text = "50000";
  // Eleven digits, far above the 80'000 that body passes along with it, so the window is seen
  // holding an entry beyond that figure.
  std::string short_text = "99999999999";
  std::string zen_text;
  bool focus = false;
  guild::GuildCreateForm form{"天空之城", sample_mark(), false, false, false, 4, 0};
  guild::GuildRoster roster{1200, "天空之城",
                            {{"盟主大人", true, 1, 0x80, true}, {"小骑士", true, 3, 0, false},
                             {"法师", false, 0, 0, false}, {"我自己", false, 0, 0, false}}};
  // Names and numbers here tie up with the fields below: panel names 弓手乙, mail_panel holds 3 like
  // the second letter, and read holds 7 like the first. Changing one side alone breaks the match.
  std::optional<FriendList> friends{{{"甲士", true, 0}, {"弓手乙", true, 2}, {"丙", false, 0xFF}}};
  std::optional<LetterList> letters{{{"甲士", {"2026-12-24", "18:30"}, "周末一起去广场", 7, false},
                                              {"弓手乙", {"2026-12-20", "09:12"}, "Re: 交易", 3, true}}};
  friends::FriendsPanel panel{"弓手乙", std::nullopt, friends::FRIENDS_TAB, std::nullopt, {}, {}, false};
  friends::FriendsPanel mail_panel{std::nullopt, 3, friends::MAIL_TAB, std::nullopt, {}, {}, false};
  friends::AddFriend add{"新朋友", false};
  friends::ReadLetter read{"周末有空吗？试炼广场第 3广场见，记得带上通行证。\n——甲士", 7};
  friends::WriteLetter write{"甲士", "Re: 周末一起去广场", "好的，周六晚上见。", false, false};
  // Filled by a lambda called on the spot, which leaves the other fields at their defaults. The
  // same name occurs in the roster and the ranking, and class_byte and level decide the event
  // tiers in body.
  ovrid_client::client::OwnCharacter own = [] {
    ovrid_client::client::OwnCharacter c;
    c.name = "我自己";
    c.class_byte = 0x10;
    c.level = 150;
    return c;
  }();
  ovrid_client::world::Inventory inventory{{20, item(20, 14, 19, 2)}, {21, item(21, 13, 18, 2)}};
  square::EventRanking ranking{{{"勇者甲", 1520, 300000, 2000000}, {"我自己", 900, 150000, 1000000}},
                               square::RankRow{"我自己", 900, 150000, 1000000}, 2};
  castle::CastleResult castle_result{"我自己", 320, 500000, 800000, true};

  // The view points into this object and owns nothing, so it must not outlive the Contents it came
  // from.
  friends::MailView mail() const { return {&friends, &letters, 2, 50}; }
};

struct Shown {
  std::string name;
  float x = 0, y = 0;
};

// The body of one window, inside whatever frame holds it.
void body(const std::string& name, Contents& c, input::FrameInput& keys) {
  // flag and answer just give the calls somewhere to write. They start afresh each time, so a
  // close or an answer does not carry into the next frame.
  bool flag = true;
  modals::ModalAnswer answer = modals::ModalAnswer::None;
  if (name == "amount") {
    (void)modals::amount_window({"存钱", "身上", 1'234'567, 1'234'567, true}, c.amount_text, c.focus, keys);
  } else if (name == "amount_short") {
    (void)modals::amount_window({"取钱", "仓库", 80'000, 80'000, false}, c.short_text, c.focus, keys);
  } else if (name == "trade_zen") {
    (void)trade::zen_window_body(c.zen_text, c.focus, 2'100'000'000, 100'000'000, keys);
  } else if (name == "sell") {
    (void)modals::sell_window(20, {"短剑 +7", paint::argb(0xFF70FF80)}, true);
  } else if (name == "confirm") {
    modals::confirm_window_body("解散战盟", "确定要解散战盟吗？所有成员都会离开，无法恢复。", true, answer);
  } else if (name == "exit_menu") {
    (void)modals::popup_menu(modals::exit_menu());
  } else if (name == "message_box") {
    (void)modals::message_box_body("试炼广场", modals::event_entry_time_text(false, true, 5), keys);
  } else if (name == "guild_master") {
    guild::master_prompt_body(answer);
  } else if (name == "guild_create") {
    (void)guild::create_form_body(c.form, false);
  } else if (name == "friends_add") {
    (void)friends::add_friend_body(c.add);
  } else if (name == "friends_delete") {
    (void)friends::delete_friend_body({"弓手乙"});
  } else if (name == "friends_read") {
    (void)friends::read_letter_body(c.read, c.mail());
  } else if (name == "friends_write") {
    (void)friends::write_letter_body(c.write, 800);
  } else if (name == "square_entry") {
    // The tier is worked out from the made-up character, so editing it in Contents affects both
    // entry windows.
    const auto tier = ovrid_client::data::reror_ovorez_tier(c.own.class_byte, c.own.level);
    bool busy = false;
    (void)square::entry_window(square::SQUARE_BANDS, tier, c.own.class_byte, c.inventory, busy, flag);
  } else if (name == "square_result") {
    square::result_window(c.ranking, flag);
  } else if (name == "castle_entry") {
    const auto tier = ovrid_client::data::verad_erizad_tier(c.own.class_byte, c.own.level);
    bool busy = false;
    (void)castle::entry_window(castle::CASTLE_BANDS, tier, c.own.class_byte, {}, busy, flag);
  } else if (name == "castle_result") {
    castle::result_window(c.castle_result, flag);
  }
}

// Width handed to the frame or the modal before its body is drawn. Names not listed, among them
// friends_read, friends_write and square_result, get 380.
float width_of(const std::string& name) {
  if (name == "amount" || name == "amount_short" || name == "trade_zen" || name == "message_box" ||
      name == "friends_add" || name == "friends_delete" || name == "guild_master") {
    return 280;
  }
  if (name == "sell") return modals::SELL_WIDTH;
  if (name == "confirm" || name == "castle_result") return 300;
  if (name == "exit_menu") return modals::POPUP_WIDTH;
  if (name == "guild_create") return guild::CREATE_FORM_WIDTH;
  if (name == "square_entry" || name == "castle_entry") return 340;
  return 380;
}

// Panels painted on the screen, with the toolkit's list inside where they have one.
bool panel(const Shown& shown, Contents& c, paint::Painter& painter) {
  const paint::Rect rect{shown.x, shown.y, shown.x + 236, shown.y + 400};
  // Two panels of one kind keep their lists apart.
  ImGui::PushID(shown.name.c_str());
  // The guard pops the ID at whichever return is taken below; a push left without its pop would
  // upset ImGui's ID stack.
  struct PopId {
    ~PopId() { ImGui::PopID(); }
  } pop;
  if (shown.name == "friends_panel" || shown.name == "friends_mail") {
    const auto& state = shown.name == "friends_panel" ? c.panel : c.mail_panel;
    friends::paint_panel(painter, rect, state, c.mail(), std::nullopt);
    (void)friends::list_area(rect, state, c.mail());
    return true;
  }
  if (shown.name == "guild_members") {
    panels::paint_panel_frame(painter, rect, "战盟", std::nullopt);
    guild::paint_mark(painter, rect.left + 86, rect.top + 46, 8, sample_mark());
    guild::member_area(rect, c.roster, c.own.name);
    return true;
  }
  if (shown.name == "weapon_glyphs") {
    // The kinds sit side by side, at 30, 60 and 90 to the right of the given x.
    for (std::uint8_t kind : {1, 2, 3}) {
      castle::paint_weapon_glyph(painter, shown.x + 30.0f * kind, shown.y + 30, kind, 0.0f);
    }
    return true;
  }
  if (shown.name == "invite") {
    (void)modals::invite_window(modals::InviteKind::Trade, "弓手乙");
    return true;
  }
  return false;
}

// Runs the same body inside the game's modal instead of a bare frame. The modals:: prefix matters,
// since this function has the same name. The "##" keeps the text out of sight while it still
// serves as the ImGui ID.
void show_modal(const std::string& name, Contents& c, input::FrameInput& keys) {
  (void)modals::show_modal(("##scene-modal-" + name).c_str(), width_of(name), keys, [&] {
    body(name, c, keys);
    return false;
  });
}

// Reads one entry such as ["amount", 20, 40]. The length is checked before the parts are taken by
// position, and a wrong type in one of the three refuses the entry.
std::expected<Shown, SceneFault> read_shown(const json::Value& value, const std::string& where) {
  const json::Array* entry = value.array();
  if (entry == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where});
  if (entry->size() != 3) return std::unexpected(SceneFault{SceneError::WrongLength, where});
  const std::string* name = (*entry)[0].text();
  const double* x = (*entry)[1].number();
  const double* y = (*entry)[2].number();
  if (name == nullptr || x == nullptr || y == nullptr) return std::unexpected(SceneFault{SceneError::NotANumber, where});
  return Shown{*name, static_cast<float>(*x), static_cast<float>(*y)};
}

std::expected<Painting, SceneFault> read_windows(const json::Value& value, const std::string& where, SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"show", "modal"}, where); !known) return std::unexpected(known.error());
  std::vector<Shown> shown;
  if (const json::Value* list = value.find("show")) {
    const json::Array* entries = list->array();
    if (entries == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".show"});
    for (std::size_t i = 0; i < entries->size(); ++i) {
      // The index goes into the path, counted from 0: a bad third entry is reported at ".show.2".
      auto entry = read_shown((*entries)[i], where + ".show." + std::to_string(i));
      if (!entry) return std::unexpected(entry.error());
      shown.push_back(std::move(*entry));
    }
  }
  std::optional<std::string> modal;
  if (const json::Value* name = value.find("modal")) {
    if (name->text() == nullptr) return std::unexpected(SceneFault{SceneError::NotAList, where + ".modal"});
    modal = *name->text();
  }
  // Made once per reading of the part and shared by copies of the closure, so edits last across
  // frames. The pointer also lets body change the state although the lambda is not mutable.
  auto contents = std::make_shared<Contents>();
  return [contents, shown, modal](paint::Painter& painter, SceneFrame&) {
    // New for each paint, so no input carries over from the frame before.
    input::FrameInput keys;
    // The scene's own window has no padding or border; the game's windows have the toolkit's.
    const ImGuiStyle defaults;
    // PopStyleVar(2) at the end matches these two pushes, and its count must follow if one is
    // added. The modal is drawn before the pop, so it gets the same style.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, defaults.WindowPadding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, defaults.WindowBorderSize);
    for (const Shown& s : shown) {
      if (panel(s, *contents, painter)) continue;
      // These settings wait for the next Begin, so they come after the panel check; an entry drawn
      // by panel would otherwise pass them on to another window. A content height of 0 leaves the
      // height to the auto-resize.
      ImGui::SetNextWindowPos({s.x, s.y});
      ImGui::SetNextWindowContentSize({width_of(s.name), 0});
      // ImGui knows a window by this ID, so a name listed twice in "show" draws into one window.
      ImGui::Begin(("##scene-" + s.name).c_str(), nullptr,
                   ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoSavedSettings);
      body(s.name, *contents, keys);
      // ImGui wants an End for each Begin, whatever Begin returned, so that result is not looked
      // at.
      ImGui::End();
    }
    if (modal) show_modal(*modal, *contents, keys);
    ImGui::PopStyleVar(2);
  };
}

const PartRegistration registration{{"windows", 800, &read_windows}};

}  // namespace
}  // namespace ovrid_gui::scene
