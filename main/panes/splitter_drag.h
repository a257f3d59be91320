#pragma once

#include <QString>

#include <optional>

namespace zr {

struct ProgramState;

// What a mouse move over the splitter Image3 with the left button held reads. Twips.
struct SplitterMove {
    int additional_width = 0;
    int splitter_left = 0;
    int list_width = 0; // ListView1(1)
    int inner_width = 0;
    int screen_width = 0;
    int x = 0; // relative to the splitter
    int y = 0;
};

struct SplitterDragResult {
    // The window caption while dragging; empty when no share can be taken (no inner width).
    std::optional<QString> caption;
    // The new width of Additional; empty when the move changes nothing.
    std::optional<int> additional_width;
};

// One move of the splitter drag: the caption with pane 1's share of the window, the mouse
// position tracked in the state's drag fields, and the new width of pane 1's panel unless it
// would exceed 90 % of the window or fall below 10 % of the screen.
SplitterDragResult drag_splitter(const SplitterMove& move, ProgramState& state);

// The caption once the mouse button is released over the splitter.
QString splitter_released_caption();

} // namespace zr
