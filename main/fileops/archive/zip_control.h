#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct zip;

namespace zr {

class DosFs;

// What the control tells about one entry while it lists an archive.
struct ZipEntryInformation {
    QString Filename; // as stored, folders separated by "/"
    int ZipDay = 0;
    int ZipMonth = 0;
    int ZipYear = 0;
    int ZipHour = 0;
    int ZipMinute = 0;
    int ZipSecond = 0;
    quint32 ZipCRC32 = 0;
    quint32 ZipSignature = 0; // of the entry's local header
    int ZipVersion = 0;       // needed to extract, times ten
    qint64 ZipCompressedSize = 0;
    qint64 ZipUncompressedSize = 0;
    int ZipRatio = 0; // per cent saved
    int ZipCompressionType = 0;
};

// What one adding call did. It succeeded when everything it was given went into the archive.
struct ZipAddResult {
    bool added = false;
    // What did not go in, relative to the source folder in DOS form ("Ordner\fifo").
    QStringList not_added;
    explicit operator bool() const { return added; }
};

class ZipEntryWriter;
class ZipReader;

// The ZIP control of the main window (zr4zip): lists, adds to and extracts from ZIP archives.
// Paths are DOS paths. Adding never follows a symbolic link (it stores the link itself),
// never reads a special file and never enters a pseudo file system; extracting never writes
// outside the target folder and never through a link.
class ZipControl final : public QObject {
    Q_OBJECT
public:
    explicit ZipControl(DosFs& fs, QObject* parent = nullptr);
    ~ZipControl() override;

    // Raises ZipFileInformation once per entry, in archive order, before it returns; false
    // when the file cannot be read as a ZIP archive.
    bool list(const QString& archive_path);
    // What list tells about the entries of an open archive, in archive order; an entry whose
    // header cannot be read is left out.
    static std::vector<ZipEntryInformation> entry_information(zip* archive);

    // Adds source_folder + file_name (a folder with everything below it) to the archive
    // archive_folder + archive_file_name, creating the archive when it does not exist or is
    // empty. The entries are named relative to source_folder with "/" between folders; an
    // entry of the same name is replaced. options is kept for the call's form and unused.
    // A file that is not a ZIP archive is never changed.
    ZipAddResult add(const QString& source_folder, const QString& file_name,
                     const QString& archive_folder, const QString& archive_file_name,
                     const QString& options);

    // Writes the entry below target_folder, making the folders it needs. An existing file is
    // replaced only once the entry has been written in full beside it. options is the
    // password of an encrypted entry; without one, encrypted entries are refused. False
    // when nothing was written: a refused name, a damaged entry, an entry larger than the
    // free space, a read-only file or a folder in its place.
    bool extract(const QString& archive_path, const QString& entry_name,
                 const QString& target_folder, const QString& options);

    // extract() for each of the entries, with one success value per entry. Entries that lie
    // apart from each other are written on several threads; otherwise in their order.
    QList<bool> extract_many(const QString& archive_path, const QStringList& entry_names,
                             const QString& target_folder, const QString& options);

signals:
    void ZipFileInformation(const zr::ZipEntryInformation& information);

private:
    DosFs& m_fs;
    std::unique_ptr<ZipReader> m_reader;
    std::unique_ptr<ZipEntryWriter> m_writer;
};

} // namespace zr
