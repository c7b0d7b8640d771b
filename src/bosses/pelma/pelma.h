// Pelma, chapter 2's boss: a puppeteer who never fires herself. Her dolls are her emitters;
// she steps them out, re-programmes them all at once for her small spells, rides six of them
// round her for her spell and sends them spiralling out in her bloom.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

class C_PelmaObj final : public BossClass<C_PelmaObj> {};

extern const BossDescriptor kPelmaBoss;

}  // namespace qv
