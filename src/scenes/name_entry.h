// The player name on a grid of characters in three sets, with four commands under it.
#pragma once
#include <string>
#include <string_view>

#include "app/task.h"
#include "platform/input_dev.h"

namespace qv {

constexpr int kNameSets = 3, kNameRows = 5, kNameColumns = 17;
constexpr int kNameCommandRow = 5;
constexpr int kNameMaxBytes = 20;

// The character at a place of the grid (one full-width character).
std::string_view NameGridChar(int set, int row, int column);
// Appends a character unless the name would pass 20 code page bytes. A full-width Latin
// letter, digit or sign is taken in its ASCII form, as the keyboard types it, so that every
// name has one spacing.
void NameAppend(std::string& name, std::string_view ch);
// Appends what the keyboard typed, character by character; what the files' code page cannot
// hold and control characters are left out.
void NameType(std::string& name, std::string_view typed);
// Removes the last character (a letter typed or a full-width one); nothing when empty.
void NameDeleteLast(std::string& name);

class C_NameEntry final : public C_BaseScene {
 public:
  explicit C_NameEntry(ISceneChanger* changer);
  // Writes the settings; stops the keyboard's text input.
  ~C_NameEntry() override;
  void Update() override;
  void Draw() override;

  std::string text;
  int row = 0;
  int column = 0;  // on the command row, the command 0..3
  int set = 0;
  bool onCommandRow = false;
  // The keyboard types into the name until a direction moves the grid's cursor; from then
  // on the keys bound to confirm and cancel work the grid, and other typing types again.
  bool onGrid = false;
  // The name the screen opened with stays selected until the first edit: typing replaces it.
  bool selected = true;
  int counter = 0;

 private:
  bool TakeTyping(const plat::TypedText& typed);
  void FollowRowChange();
  void RunCommand(int command);
  void DrawCursor() const;
};

}  // namespace qv
