#include "game/zako_globals.h"

namespace qv {

ZakoGlobals zakoState;

}  // namespace qv
