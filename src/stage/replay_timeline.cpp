#include "stage/replay_timeline.h"

#include <algorithm>

#include "bosses/boss_pool.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "stage/event_classes.h"
#include "world/stage_state.h"

namespace qv {

void ChapterTimeline::Reset(int recordedLength) {
  recorded_ = recordedLength;
  furthest_ = 0;
  marks_.clear();
  last_ = Look();
}

ChapterTimeline::Seen ChapterTimeline::Look() {
  Seen s;
  for (const auto& b : bossPool.objects) s.boss = s.boss || (b && b->alive);
  if (const auto* spell = dynamic_cast<const C_EventSpell*>(currentEvent.get())) {
    s.spell = true;
    s.spellAge = spell->count;
  }
  s.hits = game.current.hits;
  return s;
}

void ChapterTimeline::Observe() {
  Seen now = Look();
  int frame = stage.stageFrame;
  if (now.boss && !last_.boss) marks_.insert({frame, kMarkBoss});
  // A spell declared over the name of the one before replaces it: its age starts again.
  if (now.spell && (!last_.spell || now.spellAge < last_.spellAge)) marks_.insert({frame, kMarkSpell});
  if (now.hits > last_.hits) marks_.insert({frame, kMarkMiss});
  last_ = now;
  furthest_ = std::max(furthest_, frame);
}

void ChapterTimeline::Rewound() { last_ = Look(); }

int ChapterTimeline::Length() const { return std::max(recorded_, furthest_); }

int ChapterTimeline::NextMark(int frame) const {
  auto it = marks_.upper_bound({frame, kMarkKinds});
  return it == marks_.end() ? -1 : it->frame;
}

int ChapterTimeline::PreviousMark(int frame) const {
  auto it = marks_.lower_bound({frame, kMarkBoss});
  return it == marks_.begin() ? -1 : std::prev(it)->frame;
}

}  // namespace qv
