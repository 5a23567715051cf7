/*
 * Looks up an NPC's line by number, logs it, and repeats it as speech over the NPC being talked
 * to.
 */
#include "npc/client_events.hpp"

#include "effects/in_view.hpp"
#include "npc/talk_texts.hpp"

namespace ovrid_gui::npc {

void on(const NpcDialogs& dialogs, effects::Overlays& overlays, feedback::MessageLog& log,
        const ovrid_client::client::ClientEvent::NpcTalk& event, const vocab::EventContext& context) {
  const auto text = npc_text(event.text_number);
  if (!text) return;
  log.push(*text, feedback::LOG_GOLD);
  // The log line above stays even when no talk window is open.
  if (!dialogs.npc_talk) return;
  if (const auto* npc = effects::monster_in_view(context.snapshot, *dialogs.npc_talk)) {
    overlays.add_speech_line(npc->name, *text, context.now);
  }
}

}  // namespace ovrid_gui::npc
