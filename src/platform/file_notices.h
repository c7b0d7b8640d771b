// What went wrong with the player's files, told to the player as well as to the debug text:
// damage found in a file as it was read, a save that failed. Each notice shows once, on
// whatever screen is up when it was met (the screen that saved, the title at start).
#pragma once
#include <string>

namespace plat {

// How long a notice stays on screen, in frames.
constexpr int kNoticeFrames = 6 * 60;

// Shown to the player once for the run, however often the same fault is met.
void ShowNoticeOnce(const std::string& shown);
// Damage found in a file: `debug` goes to the debug text, `shown` to the player once.
void NoteDamagedFile(const std::string& debug, const std::string& shown);
// A save that failed: shown every time it happens (a player who tries again must see that
// it failed again), though never twice in a row.
void NoteFailedSave(const std::string& debug, const std::string& shown);

// The notice showing now ("" when none), stepped once a frame.
const std::string& CurrentNotice();
void StepNotices();
void ClearNotices();

}  // namespace plat
