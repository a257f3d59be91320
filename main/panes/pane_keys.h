#pragma once

#include <QString>

namespace zr {

// The system's codes of the keys that the pane lists act on.
namespace key_code {
constexpr int backspace = 8;
constexpr int enter = 13;
constexpr int shift = 16;
constexpr int control = 17;
constexpr int alt = 18;
constexpr int up = 38;
constexpr int down = 40;
constexpr int delete_key = 46;
constexpr int a = 65;
constexpr int r = 82;
constexpr int keypad_plus = 107;
constexpr int keypad_minus = 109;
constexpr int f1 = 112;
constexpr int f3 = 114;
constexpr int f4 = 115;
constexpr int f5 = 116;
constexpr int f6 = 117;
constexpr int f7 = 118;
constexpr int f8 = 119;
} // namespace key_code

// What a key pressed in a pane list asks for.
struct PaneKeyAction {
    enum class Kind { none, open_selected, command };
    Kind kind = Kind::none;
    QString command; // the menu item whose command runs, with Kind::command
};

// The key table of the pane lists: updates the held modifier (0 none, 1 Shift, 2 Ctrl,
// 3 Alt) and returns what the key runs.
PaneKeyAction pane_key_down(int key, int& modifier_key);

} // namespace zr
