/*
 * Walks the world's field list with a dumper and returns the collected text.
 */
#include "world/world_dump.h"

#include "world/world_fields.h"

namespace qv {

std::string DumpWorld() {
  FieldDumper d;
  WorldFields(d);
  return d.Take();
}

}  // namespace qv
