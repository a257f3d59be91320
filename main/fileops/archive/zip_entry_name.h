#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

// The rules for the names of archive entries, shared by the control and the unpack command.
struct ZipEntryName {
    // The parts of an entry name below the target folder ("/" and "\" both separate; empty
    // and "." parts drop). Empty when the name is refused: absolute, holding a ".." part,
    // naming a drive ("C:..."), or naming nothing.
    static std::optional<QStringList> safe_parts(const QString& name);
    // Whether the entry stands for a folder: its name ends with "/" or "\".
    static bool is_folder(const QString& name);
    // The entry's path below a folder in DOS form ("a\b.txt"); empty for a refused name.
    static QString dos_form(const QString& name);
};

} // namespace zr
