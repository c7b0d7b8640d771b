// On-screen events: short presentations over the play field (the opening message, stage
// titles, the boss warning, boss cards and spell names, results, story texts). At most one
// runs; opening one deletes the one before at once, whatever its state. The actors and the
// flow open them through this header; the event classes, which end chapters and draw, are
// the game flow's (stage/events*.cpp).
#pragma once
#include <memory>

namespace qv {

class C_ZakoObj;

class C_EventBase {
 public:
  virtual ~C_EventBase() = default;
  // One tick; false when the event is over.
  virtual bool Update() = 0;
  virtual void Draw() = 0;
  // Asks the event to end; only the spell name listens.
  virtual void Finish() {}
  // A copy of the same class, for snapshots of the world.
  virtual std::unique_ptr<C_EventBase> Clone() const = 0;

  int count = 0;  // ticks done
};

// An event class's copy operation, so that each class states it once; `Base` is the class it
// extends.
template <class T, class Base = C_EventBase>
class EventClass : public Base {
 public:
  std::unique_ptr<C_EventBase> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// The running event, owned here; null when none runs.
extern std::unique_ptr<C_EventBase> currentEvent;

void NewStareMessage();
// Title number 1..6; the event lasts `length` ticks.
void NewStageTitle(int titleNo, int length);
void NewWarning();
void NewBossText(int titleNo, int subNo);
// The boss is not owned; its polarity tints the overlay while it lasts.
void NewSpell(int titleNo, int spellNo, C_ZakoObj* boss);
// The chapter result; unless `keepMusic`, the music fades out and the decide button ends
// the chapter.
void NewResult(bool keepMusic);
void NewBloom();
void NewChFText(int textNo);
// Loads the text's column pictures when it opens.
void NewChExText(int textNo);
void NewKaihouEvent();
void NewSiyokuResult();

// Game tick step: the running event's update, deleting it once it is over.
void UpdateEvent();
// Drawn after the play-field objects.
void DrawEvent();
void ClearEvent();

}  // namespace qv
