// The result table over the darkened field; it fades in, waits for confirm, fades out and
// leads to the title, the save prompt or the continue prompt. A spell practice's card says
// whether the spell was captured; confirm fights it again at once, cancel goes straight back
// to the spell list, the spare key to the save prompt.
#pragma once
#include "app/task.h"

namespace qv {

class C_Result final : public C_BaseScene {
 public:
  C_Result(ISceneChanger* changer, int next) : C_BaseScene(changer), next(next) {}
  void Update() override;
  void Draw() override;

  int fade = 0;
  int phase = 0;  // 0 showing, 1 leaving
  int next;       // an AfterResult

 private:
  void Leave();
  bool SpellRetryOffered() const;
  void SpellCardKeys();
  void DrawBattle() const;
  void DrawSpell() const;
  void DrawChapters() const;
};

}  // namespace qv
