/*
 * On each timer tick, writes the keep-awake file only while profile flag 10 is "1"; any other
 * value returns success without writing.
 */
#include "keep_awake.h"

#include "main/startup/program_state.h"

#include "common/data_file.h"
#include "common/dos_fs.h"

namespace zr {

Status keep_awake_tick(const ProgramState& state, DosFs& fs) {
    if (state.profile_flag(10) != u"1")
        return Status::success();
    return fs.write_file(state.program_dir + QStringLiteral("~nohdoff.tmp"),
                         data_file_bytes({QString()}));
}

} // namespace zr
