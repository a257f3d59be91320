#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

struct zip;

namespace zr {

// Writes entries of an open archive below a target folder on the host. Nothing is written
// outside the target folder or through a link below it; a file is written in full before it
// takes the place of one that exists. Keeps the target folder and the last folder written to
// open between calls.
class ZipEntryWriter {
public:
    ZipEntryWriter() = default;
    ~ZipEntryWriter();
    ZipEntryWriter(const ZipEntryWriter&) = delete;
    ZipEntryWriter& operator=(const ZipEntryWriter&) = delete;

    // Writes entry index of archive as target_host + parts (checked by ZipEntryName), a
    // folder entry as a folder. False, leaving nothing of it behind, when it cannot be.
    bool write(zip* archive, std::uint64_t index, const QString& target_host,
               const QStringList& parts, bool folder_entry, const QByteArray& password);

private:
    int target_folder(const QString& target_host);
    int folder_below(int target, const QStringList& parts, qsizetype count);
    void forget_folder();
    void forget_target();

    QString m_target_host;
    int m_target_fd = -1;
    QByteArray m_folder_path; // relative to the target, "" for the target itself
    int m_folder_fd = -1;
};

} // namespace zr
