// Display names of pad buttons and keys for the binding screen and the key-help line.
#pragma once
#include <string>

namespace qv {

// n = pad bit - 3: 1..10 circled digits, anything else "?".
std::string PadName(int n);
// DirectInput scan code to its name; "?" for a code without one.
std::string KeyName(int code);

}  // namespace qv
