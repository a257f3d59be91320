/*
 * Creates a folder in the current directory under the first free numbered name and returns the
 * pane row for it. make asks free_name, which probes each candidate name through DosFs.
 */
#include "new_folder.h"

#include "common/desktop.h"
#include "common/dos_fs.h"

namespace zr {

namespace {

constexpr int last_number = 9;

QString candidate(int number) {
    const QString base = QStringLiteral("Neuer Ordner");
    // Number 1 gives the bare name, and 3 gives "Neuer Ordner (3)".
    return number == 1 ? base : base + QStringLiteral(" (%1)").arg(number);
}

} // namespace

NewFolder::NewFolder(DosFs& fs, Desktop& desktop) : m_fs(fs), m_desktop(desktop) {}

std::optional<QString> NewFolder::free_name() const {
    for (int number = 1; number <= last_number; ++number) {
        const QString name = candidate(number);
        // An entry that differs only in case does not hold the name.
        const Result<DirEntry> found = m_fs.entry(name);
        // A failed lookup also counts as free, so the result of make_folder decides whether a
        // folder appears.
        if (!found || found->name != name)
            return name;
    }
    return std::nullopt;
}

std::optional<PaneItem> NewFolder::make() {
    m_desktop.set_busy(true);
    std::optional<PaneItem> item;
    if (const std::optional<QString> name = free_name(); name && m_fs.make_folder(*name))
        item = row(*name);
    m_desktop.set_busy(false);
    return item;
}

PaneItem NewFolder::row(const QString& name) {
    const QString folder = QStringLiteral("Ordner");
    return {name, {}, folder, {}, folder};
}

} // namespace zr
