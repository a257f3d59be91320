#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <sys/types.h>

struct stat;

namespace zr {

// A new version of a file, written under a temporary name in the file's own folder and renamed
// over the old one only when it is complete and synced. Until then, and after any failure, the
// old file stays byte for byte, and the temporary file does not outlive this object.
class FileReplacement {
public:
    // target: the host path of the file to replace; it need not exist.
    explicit FileReplacement(QString target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates the temporary file with these permission bits (less the mask); the error the
    // target's folder gives when it cannot.
    Status open(mode_t mode = 0666);
    // The same for a file that is new: where the file system can, a file without a name until
    // commit_new() gives it one, so that nothing of it is seen before.
    Status open_new(mode_t mode);
    // The temporary file, open for writing; -1 before open and after commit or discard.
    int descriptor() const { return m_fd; }
    // Gives the new file the owner and group of the old one where that is permitted.
    void keep_owner(const struct stat& old);
    // Gives the new file the owner, group, permission bits and user.DOSATTRIB of the file now
    // at the target, when that is a regular file.
    void keep_target_attributes();
    // Syncs the new file and renames it over the target. With expected_length not negative, a
    // new file of another length is refused (path_access) and the old one stays.
    Status commit(std::int64_t expected_length = -1);
    // Gives a new file its name where no old one is to be kept: no sync, and a file that has
    // come to the target meanwhile is not replaced (the error of an existing target). After
    // open_new() or open().
    Status commit_new();
    // Removes the temporary file; the target stays as it was.
    void discard();

    // Puts a symbolic link holding link_text in the target's place in the same way.
    static Status replace_with_link(const QString& target, const QByteArray& link_text);
    // Gives the unnamed file open at fd the name in folder (AT_FDCWD for a path); never
    // replaces an entry there. The errno when it could not, else 0.
    static int link_unnamed(int fd, int folder, const char* name);

private:
    // A fresh name beside the target, hidden, that tells whose temporary file it is.
    static QString temporary_name(const QString& target);

    QString m_target;
    QString m_temporary;
    int m_fd = -1;
};

} // namespace zr
