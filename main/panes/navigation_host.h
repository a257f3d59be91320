#pragma once

#include <QString>

namespace zr {

// What navigation and the open commands need from the main window.
class NavigationHost {
public:
    virtual ~NavigationHost() = default;
    // list_folder: reads the folder navigate_target names into the active pane.
    virtual void list_folder() = 0;
    // The unpack command for the archive navigate_target names.
    virtual void unpack_archive() = 0;
    // A new editor window for the file name of folder (no trailing "\"), captioned
    // FileOpening::editor_caption(name).
    virtual void open_editor(const QString& name, const QString& folder) = 0;
};

} // namespace zr
