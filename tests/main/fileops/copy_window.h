#pragma once

#include "main/fileops/form14.h"

#include <QTest>

namespace zr::test {

// Starts the copy window's pass, as its first timer tick does, and lets events run until the
// pass has ended and the window has let it go. False when it did not end in time.
inline bool run_copy_window(Form14& form) {
    form.timer1_timer();
    return QTest::qWaitFor([&form] { return !form.pass(); }, 30000);
}

} // namespace zr::test
