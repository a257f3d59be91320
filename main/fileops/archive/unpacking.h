#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class ZipControl;

enum class UnpackEnd { done, cancelled };

// The parts of unpacking that need no window.
struct Unpacking {
    // Whether the last four characters of the name are ".zip" in any case.
    static bool is_zip_name(const QString& name);
    // The name part of a DOS path.
    static QString name_of(const QString& path);
    // Where each entry goes below the target folder (ending in "\"), in DOS form; empty for a
    // name that would lead out of it.
    static QStringList target_paths(const QString& target, const QStringList& entries);
    // What the selected entries make or replace right below the target folder: the DOS path
    // of each first name part, once.
    static QStringList top_paths(const QString& target, const QStringList& entries,
                                 const QList<bool>& selected);
    // The entry names in archive order, as the control reports them; empty when the archive
    // cannot be read.
    static std::optional<QStringList> entry_names(ZipControl& zip, const QString& archive_path);
    // Form7's "Ok" for the target folder (ending in "\") and the entries with their
    // selection: the one overwrite question when any entry exists in the target, then the
    // selected entries extracted, an existing file replaced only by a complete one.
    // cancelled, with nothing written, when the question is answered with Cancel. Entries
    // that could not be unpacked are named in a message at the end.
    static UnpackEnd unpack(DosFs& fs, Desktop& desktop, ZipControl& zip,
                            const QString& archive_path, const QString& target,
                            const QStringList& entries, const QList<bool>& selected);
};

} // namespace zr
