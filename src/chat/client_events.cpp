/*
 * Turns an incoming whisper into a log line and, unless its text is starred, also queues a sound
 * and moves the sender to the front of the partners.
 */
#include "chat/client_events.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace ovrid_gui::chat {
namespace {

constexpr std::string_view STAR = "\xE2\x98\x85";  // U+2605

}  // namespace

void on(ChatExtras& chat, feedback::MessageLog& log, sound::SoundQueues& sounds,
        const ovrid_client::client::ClientEvent::Whisper& event) {
  if (event.text.size() > 2 && event.text.starts_with(STAR)) {
    log.push_string(event.from + "：" + event.text, LOG_STARRED_WHISPER);
    return;
  }
  log.push_string("[私聊] " + event.from + "：" + event.text, feedback::LOG_WHISPER_PINK);
  sound::enqueue_sound(sounds, "iWhisper.wav");
  auto& partners = chat.whisper_partners;
  // Erasing first keeps a name from appearing twice: with partners a, b, c, a whisper from c gives
  // c, a, b.
  std::erase(partners, event.from);
  partners.insert(partners.begin(), event.from);
  if (partners.size() > WHISPER_PARTNER_CAP) partners.resize(WHISPER_PARTNER_CAP);
}

}  // namespace ovrid_gui::chat
