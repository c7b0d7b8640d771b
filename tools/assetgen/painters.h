// Every painter by the name the content table uses for it.
#pragma once
#include <map>
#include <string>

#include "canvas.h"
#include "table.h"

namespace assetgen {

using PictureFn = void (*)(const Cell& cell);
using ModelFn = std::string (*)(const Row& row);  // the .mqo text

struct Painters {
  std::map<std::string, PictureFn> pictures;
  std::map<std::string, ModelFn> models;
};

// One per painter file.
void AddShotPainters(Painters& p);
void AddEffectPainters(Painters& p);
void AddCharacterPainters(Painters& p);
void AddPortraitPainters(Painters& p);
void AddScreenPainters(Painters& p);
void AddTextPainters(Painters& p);
void AddScenePainters(Painters& p);
void AddModelPainters(Painters& p);

}  // namespace assetgen
