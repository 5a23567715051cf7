/*
 * Writes the outcome of sent chat lines to the log. Both handlers pass a failure through
 * chat_error_line, which picks the text or none; a spoken line that succeeds writes nothing here,
 * while a whisper is echoed.
 */
#include "chat/replies.hpp"

#include <string>

#include "feedback/reply_line.hpp"

namespace ovrid_gui::chat {

namespace {

namespace client = ovrid_client::client;
using feedback::Line;

Line chat_error_line(const client::ChatError& error) {
  switch (error.kind()) {
    case client::ChatError::NotInWorld: return "不在游戏中，没有发出";
    case client::ChatError::TooLong: {
      // Only this kind is read as carrying a length; std::get throws if the payload holds another
      // type.
      const auto length = std::get<std::size_t>(error.payload());
      return "太长了：" + std::to_string(length) + " 字节，最多 59";
    }
    case client::ChatError::NotGbk: return "含有无法发送的字符";
    case client::ChatError::BadWhisperName: return "私聊对象的名字不对";
    case client::ChatError::ClientStopped: return "连接已停止";
    // These kinds yield no text, so the player gets no message for them.
    case client::ChatError::NothingToSay:
    case client::ChatError::LooksLikeCommand:
    case client::ChatError::CommandWithoutSlash: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void on(feedback::MessageLog& log, const vocab::outcome::Say& done) {
  if (!done.result) feedback::log_red(log, chat_error_line(done.result.error()));
}

void on(feedback::MessageLog& log, const vocab::outcome::Whisper& done) {
  if (!done.result) {
    feedback::log_red(log, chat_error_line(done.result.error()));
    // Without this return a failed whisper would also be echoed as sent.
    return;
  }
  log.push_string(feedback::concat({"[私聊] 对 ", done.target, "：", done.line}), feedback::LOG_WHISPER_PINK);
}

}  // namespace ovrid_gui::chat
