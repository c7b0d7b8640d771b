// Pelma, chapter 2's boss: a puppeteer who never fires herself. Her dolls are her emitters;
// she steps them out, re-programmes them all at once for her small spells, rides six of them
// round her for her spell and sends them spiralling out in her bloom.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

// Her dolls read her attack choice from her moveParam and her line to the player from her
// workReal: those two are the dolls' to read, the rest is hers.
class C_PelmaObj final : public BossClass<C_PelmaObj> {
 public:
  void OwnFields(BossFields& v) const override {
    v("cyclesInPass", cyclesInPass);
    v("pass", pass);
    v("smallSpells", smallSpells);
  }

  int cyclesInPass = 0;  // doll cycles of the running pass
  int pass = 0;          // passes of doll cycles so far (the last one repeats)
  int smallSpells = 0;   // small spells that have re-programmed the dolls
};

inline C_PelmaObj& Pelma(C_BossObj& b) { return static_cast<C_PelmaObj&>(b); }

extern const BossDescriptor kPelmaBoss;

}  // namespace qv
