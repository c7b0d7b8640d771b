#include "objects/obj_list.h"

#include "platform/gfx.h"
#include "platform/platform.h"

namespace qv {

ObjectList ObjList;

namespace {
// Room for every pool at once, so that a full field never reallocates in the tick.
constexpr size_t kReservedEntries = 8192;

uint64_t g_serial = 0;
bool g_updating = false;
}  // namespace

void ObjList_Push(C_ObjProcess* obj) {
  if (ObjList.entries.capacity() < kReservedEntries) ObjList.entries.reserve(kReservedEntries);
  uint32_t ticket = ObjList.nextTicket++;
  if (ObjList.nextTicket == 0) ObjList.nextTicket = 1;  // 0 marks an object listed nowhere
  obj->listTicket = ticket;
  ObjList.entries.push_back({obj, ticket});
}

void ObjList_Update() {
  std::vector<ListEntry>& list = ObjList.entries;
  // Kept entries are packed towards the front as the walk goes; the order is that of
  // erasing in place. The size is read afresh because updates append.
  size_t kept = 0;
  g_updating = true;
  g_serial += 1;  // what ran since the last pass stands between its updates and these
  for (size_t i = 0; i < list.size(); ++i) {
    ListEntry entry = list[i];
    if (!entry.Current()) continue;
    g_serial += 1;
    if (entry.obj->Update()) list[kept++] = entry;
  }
  g_updating = false;
  g_serial += 1;
  list.resize(kept);
}

uint64_t ObjList_UpdateSerial() { return g_updating ? g_serial : 0; }

void ObjList_Draw(void (*overBackground)()) {
  plat::SetClip(int(kFieldLeft), int(kFieldTop), int(kFieldRight), int(kFieldBottom));
  for (int layer = 0; layer < kLayerCount; ++layer) {
    for (const ListEntry& entry : ObjList.entries) {
      if (entry.obj->layer == layer && entry.Current()) entry.obj->Draw();
    }
    if (layer == kLayerBackground && overBackground) overBackground();
  }
  plat::SetClip(0, 0, plat::kScreenW, plat::kScreenH);
}

void ObjList_Clear() {
  std::vector<ListEntry>& list = ObjList.entries;
  while (!list.empty()) {
    ListEntry entry = list.back();
    list.pop_back();
    if (!entry.Current()) continue;
    entry.obj->Init();
    entry.obj->listTicket = 0;
  }
}

int ObjList_Count() {
  int n = 0;
  for (const ListEntry& entry : ObjList.entries) n += entry.Current() ? 1 : 0;
  return n;
}

}  // namespace qv
