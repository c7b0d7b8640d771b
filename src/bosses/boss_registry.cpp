#include "bosses/boss_registry.h"

#include "bosses/cali/cali.h"
#include "bosses/dravel/dravel.h"
#include "bosses/gessa/gessa.h"
#include "bosses/kaihou/kaihou.h"
#include "bosses/noxa/noxa.h"
#include "bosses/orvane/orvane.h"
#include "bosses/pelma/pelma.h"
#include "bosses/siyoku/siyoku.h"
#include "bosses/tengu/tengu.h"
#include "bosses/tobri/tobri.h"
#include "bosses/wendle/wendle.h"

namespace qv {

namespace {

constexpr const BossDescriptor* kBosses[] = {
    &kNoxaBoss, &kPelmaBoss, &kTenguBoss, &kTobriBoss, &kGessaBoss,  &kWendleBoss,
    &kOrvaneBoss, &kDravelBoss, &kCaliBoss, &kSiyokuBoss, &kKaihouBoss,
};
static_assert(std::size(kBosses) == kBossTypes, "one descriptor a boss type");

}  // namespace

const BossDescriptor& BossOf(int type) { return *kBosses[size_t(type)]; }

std::span<const BossDescriptor* const> AllBosses() { return kBosses; }

}  // namespace qv
