// Chapter 3's waves between the listed beats, and the beats that are more than a wave: the
// opening formation, the weaving column, the two mid-bosses with the waves that fill up the
// time they leave, and the river's current.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter3 {

// The plain waves of the table, armed at their frames.
void RunWaves(StageState& s);
// The nine shields round their core at frame 60.
void OpeningFormation(StageState& s);
// The column weaving down the middle from 10670, narrowing as it comes.
void WeavingColumn(StageState& s);
// Each mid-boss, and the wave that fills the time from its end to a fixed frame.
void FirstMidBoss(StageState& s);
void SecondMidBoss(StageState& s);
// The field drift: the river carries everything down in the rapids and after the second
// mid-boss has gone; still water under the boss.
void Current(StageState& s);

}  // namespace qv::chapter3
