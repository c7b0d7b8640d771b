// The on-screen debug text: recent lines drawn over the screen for a few seconds each,
// every line also written to stderr (and to a log file when one is set).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

void DebugLine(std::string_view line);
// The line once for the whole run, however often the same fault is met (a file loaded again
// after a display-mode change reports once).
void DebugLineOnce(std::string_view line);
void SetDebugLogFile(const std::string& path);
// Whether lines are also written to stderr (on unless turned off, as a fuzzer does).
void SetDebugEcho(bool on);
// Draws the lines still showing; called by the frame loop before the page flip.
void DrawDebugText();
// Every line written since start-up (tests and the simulator read it).
const std::vector<std::string>& DebugHistory();
void ClearDebugHistory();

}  // namespace plat
