// The player name on a grid of characters in three sets, with four commands under it.
#pragma once
#include <string>
#include <string_view>

#include "app/task.h"

namespace qv {

constexpr int kNameSets = 3, kNameRows = 5, kNameColumns = 17;
constexpr int kNameCommandRow = 5;
constexpr int kNameMaxBytes = 20;

// The character at a place of the grid (one full-width character).
std::string_view NameGridChar(int set, int row, int column);
// Appends a full-width character unless the name would pass 20 code page bytes.
void NameAppend(std::string& name, std::string_view ch);
// Removes the last two code page bytes without splitting a character; nothing when empty.
void NameDeleteLast(std::string& name);

class C_NameEntry final : public C_BaseScene {
 public:
  explicit C_NameEntry(ISceneChanger* changer);
  // Writes the settings.
  ~C_NameEntry() override;
  void Update() override;
  void Draw() override;

  std::string text;
  int row = 0;
  int column = 0;  // on the command row, the command 0..3
  int set = 0;
  bool onCommandRow = false;
  int counter = 0;

 private:
  void FollowRowChange();
  void RunCommand(int command);
};

}  // namespace qv
