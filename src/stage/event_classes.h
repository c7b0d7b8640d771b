// The eleven event classes, for the files that implement them and for tests that look at
// their state; everyone else opens events through events.h.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/zako_ref.h"
#include "hud/events.h"
#include "platform/gfx.h"

namespace qv {

// The chapter-1 opening: a white field opening like a slit, three lines of text.
class C_EventStareMessage final : public EventClass<C_EventStareMessage> {
 public:
  bool Update() override;
  void Draw() override;

  int coverAlpha = 255;
  std::array<int, 3> lineAlpha{};
  int gap = 0;  // half-width of the slit
};

class C_EventStageTitle final : public EventClass<C_EventStageTitle> {
 public:
  C_EventStageTitle(int titleNo, int length) : titleNo(titleNo), length(length) {}
  bool Update() override;
  void Draw() override;

  int titleNo;
  double offset = 0;
  int alpha = 0;
  double bandScale = 0;
  std::array<double, 5> letterScale{};
  int length;
};

class C_EventWarning final : public EventClass<C_EventWarning> {
 public:
  bool Update() override;
  void Draw() override;

  double angle = 0;  // degrees
  int flashLevel = 0;
  double flashCount = 0;
};

class C_EventBossText final : public EventClass<C_EventBossText> {
 public:
  C_EventBossText(int titleNo, int subNo) : titleNo(titleNo), subNo(subNo) {}
  bool Update() override;
  void Draw() override;

  int titleNo, subNo;
  double xOffset = 0;
  int alpha = 0;
  double stretch = 5.0;
  int band = 0;
};

class C_EventSpell final : public EventClass<C_EventSpell> {
 public:
  C_EventSpell(int titleNo, int spellNo, ZakoRef boss) : titleNo(titleNo), spellNo(spellNo), boss(boss) {}
  bool Update() override;
  void Draw() override;
  void Finish() override { finishing = true; }

  int titleNo, spellNo;
  double stretch = 5.0;
  int alpha = 255;
  ZakoRef boss;
  bool finishing = false;
};

class C_EventResult final : public EventClass<C_EventResult> {
 public:
  explicit C_EventResult(bool keepMusic) : keepMusic(keepMusic) {}
  bool Update() override;
  void Draw() override;

  int64_t bonus = 0;
  std::array<int, 5> bar{};  // half-heights
  int coverAlpha = 0;
  bool keepMusic;
};

class C_EventBloom final : public EventClass<C_EventBloom> {
 public:
  bool Update() override;
  void Draw() override;

  int band = 0;  // half-width
};

// Story lines fading in one by one and out together; shared by the final chapter's texts
// (lines of one picture) and the special chapter's (columns loaded from their files).
class C_EventStoryText : public C_EventBase {
 public:
  bool Update() override;

  int showLength = 0;
  int lineStart = 100;  // ticks between two lines starting
  std::array<int, 5> lineAlpha{};
  int lineCount = 0;
};

class C_EventChFText final : public EventClass<C_EventChFText, C_EventStoryText> {
 public:
  explicit C_EventChFText(int textNo);
  void Draw() override;

  int textNo;
  int imageId;
};

class C_EventChExText final : public EventClass<C_EventChExText, C_EventStoryText> {
 public:
  explicit C_EventChExText(int textNo);
  void Draw() override;

  int textNo;
  std::vector<plat::Image> columns;
  // The columns' pages: each visit of the chapter loads them afresh, so they must go with it.
  std::shared_ptr<plat::OwnedImageGroup> pages;
};

class C_EventKaihou final : public EventClass<C_EventKaihou> {
 public:
  bool Update() override;
  void Draw() override;

  int alpha = 0;
};

class C_EventSiyokuResult final : public EventClass<C_EventSiyokuResult> {
 public:
  bool Update() override;
  void Draw() override;

  int coverAlpha = 0;
  std::array<int, 2> bar{};
};

// Field clip for an event's drawing; the whole screen again afterwards.
void EventClipOn();
void EventClipOff();

}  // namespace qv
