/*
 * Translates between profile flags 3 and 6 of the program state and the configuration dialog's two
 * options, and stores them. When reading, any text other than "0" counts as set, the empty text
 * included.
 */
#include "configuration_options.h"

#include "main/startup/general_settings.h"
#include "main/startup/profile_files.h"
#include "main/startup/program_state.h"

namespace zr {

namespace {

QString flag_text(bool set) {
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ConfigurationOptions configuration_options_of(const ProgramState& state) {
    return {state.profile_flag(3) != QLatin1String("0"),
            state.profile_flag(6) != QLatin1String("0")};
}

Status store_configuration_options(ProgramState& state, const ConfigurationOptions& options,
                                   DosFs& fs) {
    state.profile_flag(3) = flag_text(options.show_hidden);
    state.profile_flag(6) = flag_text(options.delete_irrevocably);
    // general_settings_of reads the state only after both flags have been changed.
    return ProfileFiles(fs, state.program_dir).save_general_settings(general_settings_of(state));
}

} // namespace zr
