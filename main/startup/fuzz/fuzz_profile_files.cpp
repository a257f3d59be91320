// Any bytes as a profile file "settings." + number and as "general.inf", as far as start-up
// reads them from the drive. What the program writes back at its end must read back the same
// at the next start, as long as no field holds what a field cannot carry.
#include "main/startup/general_settings.h"
#include "main/startup/profile_files.h"
#include "main/startup/profile_settings.h"

#include "common/data_file.h"
#include "common/data_file_head.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace zr;

void check(bool condition) {
    if (!condition)
        abort();
}

// Every value of a profile as the file carries it.
QStringList values(const ProfileSettings& p) {
    QStringList all{p.name};
    for (const QString& flag : p.flags)
        all << flag;
    for (const NumberValue& number :
         {p.left, p.top, p.width, p.height, p.window_state, p.panel_width, p.panel2_width,
          p.reserved21, p.reserved22, p.pane0_sort, p.pane1_sort})
        all << print_form(number);
    all << p.pane0_view << p.pane1_view << p.second_pane << p.toolbar_shown << p.status_bar_shown
        << p.menu_bar_ticked << p.line29;
    return all;
}

// A value read as a comma field comes back only when the field's rules leave it as it is.
bool carries_as_field(const QString& value) {
    return !value.contains(u',') && !value.startsWith(u'"') && value.trimmed() == value &&
           !value.startsWith(u'\t') && !value.endsWith(u'\t');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file =
        complete_lines_within(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                              ProfileFiles::max_file_size);
    const QSizeF screen(1024 * 15, 768 * 15);

    const ProfileSettings profile = read_profile_settings(file, screen);
    (void)DataFileReader(file).next_line(); // the name in the profile list
    const bool fields_carried =
        carries_as_field(profile.pane0_view) && carries_as_field(profile.pane1_view) &&
        carries_as_field(profile.second_pane) && carries_as_field(profile.toolbar_shown) &&
        carries_as_field(profile.status_bar_shown) && carries_as_field(profile.menu_bar_ticked);
    const QByteArray written = profile_file_bytes(profile);
    check(!is_new_profile(written));
    if (fields_carried)
        check(values(read_profile_settings(written, screen)) == values(profile));

    const GeneralSettings general = read_general_settings(file, GeneralSettings{});
    const GeneralSettings again =
        read_general_settings(general_settings_bytes(general), GeneralSettings{});
    check(print_form(again.run_counter) == print_form(general.run_counter));
    check(again.lock_password == general.lock_password);
    check(again.lines == general.lines);
    (void)next_run_counter(general.run_counter);
    return 0;
}
