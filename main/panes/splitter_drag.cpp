#include "splitter_drag.h"

#include "main/startup/program_state.h"

#include <cmath>
#include <cstdlib>

namespace zr {

namespace {

// A move whose tracked step is exactly this wide is skipped; the next move catches up, since
// the width follows the pointer's current position.
constexpr int skipped_step = 240;

std::optional<QString> share_caption(int list_width, int inner_width) {
    if (inner_width <= 0)
        return std::nullopt;
    const auto percent = static_cast<long long>(std::floor(100.0 * list_width / inner_width));
    const QString number = QString::number(percent);
    return (percent >= 0 ? QStringLiteral(" ") + number : number) + QStringLiteral(" % - Zonderel");
}

void track(ProgramState& state, int x, int y) {
    state.drag_prev_x = state.drag_x;
    state.drag_prev_y = state.drag_y;
    state.drag_x = x;
    state.drag_y = y;
}

} // namespace

SplitterDragResult drag_splitter(const SplitterMove& move, ProgramState& state) {
    SplitterDragResult result;
    result.caption = share_caption(move.list_width, move.inner_width);
    track(state, move.x, move.y);
    if (std::abs(state.drag_x - state.drag_prev_x) == skipped_step)
        return result;
    const double wanted = double(move.additional_width) + move.x;
    if (wanted > 0.9 * move.inner_width || wanted < 0.1 * move.screen_width)
        return result;
    result.additional_width = move.splitter_left + move.x;
    return result;
}

QString splitter_released_caption() {
    return QStringLiteral("Zonderel");
}

} // namespace zr
