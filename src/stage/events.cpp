#include "hud/events.h"

#include "objects/obj_base.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "stage/event_classes.h"

namespace qv {

namespace {

// The old event goes before the new one is made: opening never leaves two alive.
template <class Event, class... Args>
void Open(Args... args) {
  currentEvent.reset();
  currentEvent = std::make_unique<Event>(args...);
}

}  // namespace

void EventClipOn() { plat::SetClip(int(kFieldLeft), int(kFieldTop), int(kFieldRight), int(kFieldBottom)); }
void EventClipOff() { plat::SetClip(0, 0, plat::kScreenW, plat::kScreenH); }

void NewStareMessage() { Open<C_EventStareMessage>(); }
void NewStageTitle(int titleNo, int length) { Open<C_EventStageTitle>(titleNo, length); }
void NewWarning() { Open<C_EventWarning>(); }
void NewBossText(int titleNo, int subNo) { Open<C_EventBossText>(titleNo, subNo); }
void NewSpell(int titleNo, int spellNo, C_ZakoObj* boss) { Open<C_EventSpell>(titleNo, spellNo, ZakoRef::To(boss)); }

void NewResult(bool keepMusic) {
  // Only the result that waits for the player fades the music; with keepMusic the event closes
  // itself.
  if (!keepMusic) FadeOutMusic();
  Open<C_EventResult>(keepMusic);
}

void NewBloom() { Open<C_EventBloom>(); }
void NewChFText(int textNo) { Open<C_EventChFText>(textNo); }
void NewChExText(int textNo) { Open<C_EventChExText>(textNo); }
void NewKaihouEvent() { Open<C_EventKaihou>(); }

void NewSiyokuResult() {
  FadeOutMusic();
  Open<C_EventSiyokuResult>();
}

void UpdateEvent() {
  // The event is destroyed in the tick that returns false, so its final state is never drawn.
  if (currentEvent && !currentEvent->Update()) currentEvent.reset();
}

void DrawEvent() {
  if (!currentEvent) return;
  currentEvent->Draw();
  // Events may finish drawing with any blend or tint, so both go back to neutral for what is drawn
  // next.
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::SetBright(255, 255, 255);
}

void ClearEvent() { currentEvent.reset(); }

}  // namespace qv
