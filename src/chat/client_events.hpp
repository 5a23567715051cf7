#pragma once
// What the lines others say do to the chat's memory, the log and the sounds: a whisper's line, its
// sound and its sender among the partners; the channels' colours in the log.

#include <cstddef>
#include <cstdint>

#include "chat/whispers.hpp"
#include "feedback/message_log.hpp"
#include "ovrid_client/client/events.hpp"
#include "sound/queued_sounds.hpp"

namespace ovrid_gui::chat {

inline constexpr std::uint32_t LOG_CHAT = feedback::rgb(240, 240, 240);
inline constexpr std::uint32_t LOG_PARTY = feedback::rgb(140, 200, 255);
inline constexpr std::uint32_t LOG_GUILD = feedback::rgb(144, 232, 144);
inline constexpr std::uint32_t LOG_STARRED_WHISPER = feedback::rgb(255, 176, 72);

inline constexpr std::size_t WHISPER_PARTNER_CAP = 10;

// A starred text is the server's own: logged in its colour, with no sound and no partner.
void on(ChatExtras& chat, feedback::MessageLog& log, sound::SoundQueues& sounds,
        const ovrid_client::client::ClientEvent::Whisper& event);

}  // namespace ovrid_gui::chat
