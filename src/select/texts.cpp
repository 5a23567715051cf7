/*
 * Turns failures of the name rules and of the client's requests into the Chinese texts shown to
 * the player. Each error function switches on the error's kind; a refusal may show the server's
 * words instead, and a bad name in a create request gets the same text as the name check itself.
 * No state is kept, and the result is never an empty string.
 */
#include "select/texts.hpp"

namespace ovrid_gui::select {
namespace client = ovrid_client::client;

namespace {

// A refusal may carry the server's own text, which is shown as it came.
std::string refusal_text(const auto& error, std::string_view without_text) {
  // An empty payload string counts as no text, so the player still gets a reason.
  const auto* text = std::get_if<std::string>(&error.payload());
  return text && !text->empty() ? *text : std::string(without_text);
}

}  // namespace

std::string name_error_text(const client::NameError& error) {
  switch (error.kind()) {
    case client::NameError::Empty: return "请输入角色名";
    case client::NameError::NotGbk: return "角色名含有不支持的字符";
    case client::NameError::TooLong: return "角色名太长：最多 10 个字节（5 个汉字）";
    case client::NameError::HasWhitespace: return "角色名不能含有空格";
    case client::NameError::AllDigits: return "角色名至少需要包含一个字母或汉字";
  }
  // Reached only by a kind without a case above. Leaving out a default label lets the compiler
  // warn when a new kind has no text.
  return "请输入角色名";
}

std::string character_error_text(const client::CreateCharacterError& error) {
  switch (error.kind()) {
    case client::CreateCharacterError::NotAtCharacterList: return "现在不能创建角色";
    case client::CreateCharacterError::BadName: {
      const auto* why = std::get_if<client::NameError>(&error.payload());
      // The payload tells which rule was broken; if it holds no NameError, the text for an empty
      // name is used.
      return why ? name_error_text(*why) : name_error_text(client::NameError::Empty);
    }
    case client::CreateCharacterError::SlotsFull: return "角色已满（最多 5 个）";
    case client::CreateCharacterError::NameTaken: return "这个名字已经有人用了";
    case client::CreateCharacterError::Refused: return refusal_text(error, "服务器拒绝了创建");
    case client::CreateCharacterError::NoAnswer: return "服务器没有回应";
    case client::CreateCharacterError::ClientStopped: return "连接已断开";
  }
  return "连接已断开";
}

std::string delete_error_text(const client::DeleteCharacterError& error) {
  switch (error.kind()) {
    case client::DeleteCharacterError::NotAtCharacterList: return "现在不能删除角色";
    case client::DeleteCharacterError::NoSuchCharacter: return "账号里没有这个角色";
    case client::DeleteCharacterError::Refused: return refusal_text(error, "服务器拒绝了删除");
    case client::DeleteCharacterError::NoAnswer: return "服务器没有回应";
    case client::DeleteCharacterError::ClientStopped: return "连接已断开";
  }
  return "连接已断开";
}

std::string enter_error_text(const client::EnterError& error) {
  switch (error.kind()) {
    case client::EnterError::NotChoosing: return "现在不能进入";
    case client::EnterError::NoSuchCharacter: return "账号里没有这个角色";
    case client::EnterError::ClientStopped: return "连接已断开";
  }
  return "连接已断开";
}

}  // namespace ovrid_gui::select
