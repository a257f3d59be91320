#pragma once

#include "common/result.h"

namespace zr {

class DosFs;
struct ProgramState;

// The two profile options of the configuration dialog.
struct ConfigurationOptions {
    bool show_hidden = false;        // profile flag 3
    bool delete_irrevocably = false; // profile flag 6
};

// A flag counts as set when it is anything but "0".
ConfigurationOptions configuration_options_of(const ProgramState& state);
// Sets profile flags 3 and 6 to "1" or "0" and writes "general.inf"; the write's failure code
// when it could not be written. The profile file itself is written when the program is left.
Status store_configuration_options(ProgramState& state, const ConfigurationOptions& options,
                                   DosFs& fs);

} // namespace zr
