// The one ordered list of live objects: it decides the order of updating and of drawing.
#pragma once
#include <cstdint>
#include <vector>

#include "objects/obj_base.h"

namespace qv {

struct ListEntry {
  C_ObjProcess* obj = nullptr;
  uint32_t ticket = 0;
  // False when the object has been listed again since (its slot was reused before this
  // entry was dropped): the entry then no longer stands for anything.
  bool Current() const { return obj->listTicket == ticket; }
};

struct ObjectList {
  std::vector<ListEntry> entries;
  uint32_t nextTicket = 1;
};

extern ObjectList ObjList;

// Appends the object. Any entry the object already had goes stale, so an object is never
// updated or drawn twice in one pass, whatever the order of reuse.
void ObjList_Push(C_ObjProcess* obj);
// Once per game tick: every entry's Update in order; objects appended meanwhile are reached
// in the same pass; an entry whose Update returns false is removed.
void ObjList_Update();
// Within the play-field clip, layers 0..13, each in list order; `overBackground`, when
// given, draws between the background layer and the rest.
void ObjList_Draw(void (*overBackground)() = nullptr);
// From the last entry to the first: Init and remove (world/world.h's ClearObjectList also
// frees the bosses retired meanwhile).
void ObjList_Clear();
// How many entries stand for an object now.
int ObjList_Count();
// A number for the update now running in ObjList_Update, 0 outside it. It grows by one from
// one entry's update to the next and by more across anything done between two passes, so
// two updates whose numbers differ by one had nothing run between them.
uint64_t ObjList_UpdateSerial();

}  // namespace qv
