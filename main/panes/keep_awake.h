#pragma once

#include "common/result.h"

namespace zr {

class DosFs;
struct ProgramState;

// The interval of the keep-awake timer Timer5, in milliseconds.
constexpr int keep_awake_interval_ms = 28000;

// One tick of the keep-awake timer: while profile flag 10 is "1", writes "~nohdoff.tmp" in the
// program directory anew as one empty line, so the disk it lives on keeps spinning. Returns
// the write's failure; the caller ignores it.
Status keep_awake_tick(const ProgramState& state, DosFs& fs);

} // namespace zr
