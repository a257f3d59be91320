#pragma once

#include "main/panes/navigation_host.h"
#include "main/startup/program_state.h"

#include "common/dos_fs.h"
#include "common/program_directory.h"

#include <QList>
#include <QStringList>

namespace zr::test {

// Records what navigation asks of the main window. Its listing does what list_folder does
// with the current directory: it enters navigate_target and takes the folder that is then
// current as the active pane's folder.
class RecordingNavigationHost final : public NavigationHost {
public:
    struct Editor {
        QString name;
        QString folder;
    };

    RecordingNavigationHost(ProgramState& state, DosFs& fs) : m_state(state), m_fs(fs) {}

    void list_folder() override {
        (void)m_fs.change_directory(m_state.navigate_target);
        listed << m_fs.current_directory();
        m_state.pane_folder[m_state.active_pane] = with_trailing_backslash(listed.last());
    }
    void unpack_archive() override { unpacked << m_state.navigate_target; }
    void open_editor(const QString& name, const QString& folder) override {
        editors << Editor{name, folder};
    }

    void clear() {
        listed.clear();
        unpacked.clear();
        editors.clear();
    }

    QStringList listed;   // the folder each listing showed
    QStringList unpacked; // navigate_target at each unpack
    QList<Editor> editors;

private:
    ProgramState& m_state;
    DosFs& m_fs;
};

} // namespace zr::test
