#pragma once
#include <string>

namespace engine {

// A blocking message for the user: a native box while the program has a window, a line
// "title: text" on stderr without one (or when the box cannot be shown).
void MessageBox(const std::string& text, const std::string& title);

// Set by the host once its window exists; headless runs leave it off.
void setMessageBoxWindowed(bool windowed);

}  // namespace engine
