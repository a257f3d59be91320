/*
 * Wraps libzip for the control's listing, adding and extracting calls. DOS paths are mapped to
 * host paths through the drive layer, the archive handle comes from the reader, and writing an
 * entry is left to the entry writer. Listing gathers every entry's details before emitting them
 * one by one. Extracting several entries checks each name, looks it up in the archive and hands
 * the survivors to a parallel run, then puts each result back at the caller's position.
 */
#include "zip_control.h"

#include "main/fileops/archive/zip_entry_name.h"
#include "main/fileops/archive/zip_entry_writer.h"
#include "main/fileops/archive/zip_packer.h"
#include "main/fileops/archive/zip_parallel_extraction.h"
#include "main/fileops/archive/zip_reader.h"

#include "common/dos_fs.h"

#include <QDateTime>

#include <algorithm>
#include <thread>
#include <vector>
#include <zip.h>

namespace zr {

namespace {

constexpr quint32 local_header_signature = 0x04034b50;
constexpr zip_uint64_t zip64_limit = 0xffffffffu;
// Fewer entries than this are written by one thread: another handle would cost more.
constexpr std::size_t parallel_from = 64;

// The modification time is converted from epoch seconds to local date and time fields. Without a
// valid time those fields stay 0.
ZipEntryInformation information_of(const zip_stat_t& stat) {
    ZipEntryInformation info;
    info.Filename = QString::fromUtf8(stat.name);
    if (stat.valid & ZIP_STAT_MTIME) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(stat.mtime);
        info.ZipDay = time.date().day();
        info.ZipMonth = time.date().month();
        info.ZipYear = time.date().year();
        info.ZipHour = time.time().hour();
        info.ZipMinute = time.time().minute();
        info.ZipSecond = time.time().second();
    }
    info.ZipCRC32 = (stat.valid & ZIP_STAT_CRC) ? stat.crc : 0;
    info.ZipSignature = local_header_signature;
    // If either size reaches the 32-bit limit, version 45 is reported; otherwise 20.
    const bool large = stat.size >= zip64_limit || stat.comp_size >= zip64_limit;
    info.ZipVersion = large ? 45 : 20;
    info.ZipCompressedSize = qint64(stat.comp_size);
    info.ZipUncompressedSize = qint64(stat.size);
    // Per cent saved, by integer division: size 1000 compressed to 250 gives 75. An empty entry,
    // or one that compression did not shrink, keeps ratio 0.
    if (stat.size > 0 && stat.comp_size < stat.size)
        info.ZipRatio = int(100 - stat.comp_size * 100 / stat.size);
    info.ZipCompressionType = (stat.valid & ZIP_STAT_COMP_METHOD) ? stat.comp_method : 0;
    return info;
}

// A backslash is inserted only when the folder does not already end in one.
QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

} // namespace

ZipControl::ZipControl(DosFs& fs, QObject* parent)
    : QObject(parent), m_fs(fs), m_reader(std::make_unique<ZipReader>()),
      m_writer(std::make_unique<ZipEntryWriter>()) {
    setObjectName(QStringLiteral("zr4zip"));
}

ZipControl::~ZipControl() = default;

bool ZipControl::list(const QString& archive_path) {
    const Result<QString> host = m_fs.host_path_for_reading(archive_path);
    zip_t* archive = host ? m_reader->archive(*host) : nullptr;
    if (!archive)
        return false;
    // Collected first: a receiver of the event may use the control meanwhile.
    for (const ZipEntryInformation& entry : entry_information(archive))
        emit ZipFileInformation(entry);
    return true;
}

std::vector<ZipEntryInformation> ZipControl::entry_information(zip* archive) {
    // A negative count reserves nothing and skips the loop. Entries whose stat fails or carries no
    // name are left out, so list positions need not equal archive indexes.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<ZipEntryInformation> entries;
    entries.reserve(std::size_t(std::max<zip_int64_t>(count, 0)));
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_NAME))
            entries.push_back(information_of(stat));
    }
    return entries;
}

ZipAddResult ZipControl::add(const QString& source_folder, const QString& file_name,
                             const QString& archive_folder, const QString& archive_file_name,
                             const QString& options) {
    Q_UNUSED(options)
    const Result<QString> archive = m_fs.host_path(joined(archive_folder, archive_file_name));
    // An unmapped archive path or an empty file name is reported as not added, and the archive is
    // left untouched.
    if (!archive || file_name.isEmpty())
        return {false, {file_name}};
    m_reader->forget(*archive);
    return ZipPacker(m_fs).add(source_folder, file_name, *archive);
}

bool ZipControl::extract(const QString& archive_path, const QString& entry_name,
                         const QString& target_folder, const QString& options) {
    // The name is checked before any path is mapped or file opened, so a refused name touches
    // nothing.
    const std::optional<QStringList> parts = ZipEntryName::safe_parts(entry_name);
    if (!parts)
        return false;
    const Result<QString> host = m_fs.host_path_for_reading(archive_path);
    const Result<QString> target = m_fs.host_path(target_folder);
    zip_t* archive = host && target ? m_reader->archive(*host) : nullptr;
    if (!archive)
        return false;
    // The lookup uses the name exactly as given, not its DOS form, so it has to match the stored
    // name.
    const zip_int64_t index = zip_name_locate(archive, entry_name.toUtf8().constData(), 0);
    if (index < 0)
        return false;
    return m_writer->write(archive, zip_uint64_t(index), *target, *parts,
                           ZipEntryName::is_folder(entry_name), options.toUtf8());
}

QList<bool> ZipControl::extract_many(const QString& archive_path, const QStringList& entry_names,
                                     const QString& target_folder, const QString& options) {
    // Every result starts false. A name that is refused or not found in the archive keeps false.
    QList<bool> extracted(entry_names.size(), false);
    const Result<QString> host = m_fs.host_path_for_reading(archive_path);
    const Result<QString> target = m_fs.host_path(target_folder);
    zip_t* archive = host && target ? m_reader->archive(*host) : nullptr;
    if (!archive)
        return extracted;
    std::vector<ZipParallelExtraction::Item> items;
    std::vector<qsizetype> positions;
    items.reserve(std::size_t(entry_names.size()));
    for (qsizetype i = 0; i < entry_names.size(); ++i) {
        const QString& name = entry_names[i];
        std::optional<QStringList> parts = ZipEntryName::safe_parts(name);
        if (!parts)
            continue;
        const zip_int64_t index = zip_name_locate(archive, name.toUtf8().constData(), 0);
        if (index < 0)
            continue;
        items.push_back({zip_uint64_t(index), std::move(*parts), ZipEntryName::is_folder(name)});
        // positions[k] is the caller's index of items[k], so skipped names leave no gap in the
        // mapping.
        positions.push_back(i);
    }
    unsigned further = 0;
    if (items.size() >= parallel_from && !ZipParallelExtraction::entangled(items))
        further = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    const ZipReader& reader = *m_reader;
    // The factory lets the run open further handles on the same archive for its extra threads.
    const std::vector<char> written = ZipParallelExtraction::run(
        archive, *m_writer, further, [&reader] { return reader.open_again(); }, items, *target,
        options.toUtf8());
    for (std::size_t i = 0; i < written.size(); ++i)
        extracted[positions[i]] = written[i] != 0;
    return extracted;
}

} // namespace zr
