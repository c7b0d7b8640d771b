// The readouts of the head-up display drawn after the play field, one routine an element.
#pragma once
#include <string>

#include "platform/font.h"

namespace qv {

// White text at (x, y).
void HudText(double x, double y, const std::string& text, const plat::Font& font);

void DrawCounters();
void DrawDial();
void DrawEnemyBar();
void DrawTimeLeft();
void DrawSpringPanel();
void DrawBattlePanel();

}  // namespace qv
