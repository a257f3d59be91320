/*
 * Adds one item of a DOS folder (a file, a link, or a folder with everything below it) to a ZIP
 * archive on the host, in two phases. A Planner walks the item with lstat and fstatat and fills a
 * Plan; the plan lists each folder before its children, and children are sorted by name. stage
 * then turns each planned entry into a libzip entry. Small files are deflated ahead through
 * DeflateAhead, larger ones are read by FileSource while libzip deflates them, and links and
 * folders are added directly. zip_close does the actual writing; when it fails because files could
 * not be read, add excludes those files and starts again from a freshly opened archive.
 */
#include "zip_packer.h"

#include "main/fileops/archive/deflate_ahead.h"

#include "common/dos_fs.h"
#include "common/dos_path.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace zr {

namespace {

// The level of Info-ZIP's default; libzip would otherwise take the slowest.
constexpr zip_uint32_t deflate_level = 6;
// describe deletes any earlier field with this id on the entry and then writes its own, in both
// the local and the central header.
constexpr zip_uint16_t extended_timestamp_id = 0x5455;
// DOS attribute bits; describe puts them in the low byte of the external attributes, below the
// Unix mode.
constexpr zip_uint32_t dos_read_only = 0x01;
constexpr zip_uint32_t dos_directory = 0x10;
// Attempts in add; each failed attempt that names unreadable files excludes them for the next one,
// so up to tries - 1 rounds of exclusion.
constexpr int tries = 4;

// One entry as the walk found it; stage turns it into an archive entry without touching the file
// system again, except to read file data.
struct PlannedEntry {
    enum class Kind { folder, file, link };
    Kind kind;
    // The entry's name inside the archive; stage adds "/" to it only when looking up an existing
    // folder entry.
    QByteArray name; // "/" between folders, no trailing "/"
    QByteArray host_path;
    QString shown; // relative to the source folder, in DOS form
    // From lstat, so for a link it describes the link itself; st_size chooses between stored,
    // deflated ahead, or read by libzip, and st_mode and st_mtime go into the entry's attributes.
    struct stat info;
    // The link's target bytes, stored as the entry's data; empty for other kinds.
    QByteArray link;
};

struct Plan {
    std::vector<PlannedEntry> entries;
    // Names of special files below a folder, in shown form; add reports them as not added even
    // when everything else succeeds.
    QStringList left_out; // special files
};

// Example: "C:\" and "A.TXT" give "C:\A.TXT", while "C:\DIR" and "A.TXT" give "C:\DIR\A.TXT", so a
// root is never given a doubled backslash.
QString below(const QString& dos_folder, const QString& name) {
    return dos_folder.endsWith(u'\\') ? dos_folder + name : dos_folder + u'\\' + name;
}

// Collects what one item brings into the archive.
class Planner {
public:
    // archive holds the stat of the archive file when it exists, so the walk can recognize that
    // file and keep it out of itself.
    Planner(const DosFs& fs, std::optional<struct stat> archive, Plan& plan)
        : m_fs(fs), m_archive(archive), m_plan(plan) {}

    // False when the item itself cannot go in.
    bool item(const QString& source_folder, const QString& file_name) {
        const QString dos = below(source_folder, file_name);
        const Result<QString> host = m_fs.host_path(dos);
        if (!host)
            return false;
        const QByteArray path = QFile::encodeName(*host);
        struct stat info {};
        // lstat rather than stat, so an item that is a link is stored as a link and not followed.
        if (lstat(path.constData(), &info) != 0)
            return false;
        // folder_fd is -1 because the item has no open parent folder, which makes take use
        // readlink on the full path.
        return take(path, QFile::encodeName(file_name), file_name, dos, info, -1);
    }

private:
    // False when the entry is left out.
    bool take(const QByteArray& path, const QByteArray& name, const QString& shown,
              const QString& dos, const struct stat& info, int folder_fd) {
        using Kind = PlannedEntry::Kind;
        // The buffer holds PATH_MAX bytes. A length that fills it may mean the target was cut, and
        // a length of 0 or less is a failure, so in both cases the link is left out.
        if (S_ISLNK(info.st_mode)) {
            QByteArray link(PATH_MAX, '\0');
            // Inside a walked folder, readlinkat on the last path component reads the link
            // relative to the folder that fstatat examined, not through the full path again.
            const ssize_t length =
                folder_fd >= 0
                    ? readlinkat(folder_fd, path.mid(path.lastIndexOf('/') + 1).constData(),
                                 link.data(), std::size_t(link.size()))
                    : readlink(path.constData(), link.data(), std::size_t(link.size()));
            if (length <= 0 || length >= link.size())
                return false;
            link.truncate(length);
            m_plan.entries.push_back({Kind::link, name, path, shown, info, link});
            return true;
        }
        if (S_ISREG(info.st_mode)) {
            // Same device and inode as the archive being written: the archive itself, which is
            // never added into itself.
            if (m_archive && info.st_dev == m_archive->st_dev && info.st_ino == m_archive->st_ino)
                return false;
            m_plan.entries.push_back({Kind::file, name, path, shown, info, {}});
            return true;
        }
        // This branch takes special files and folders the drive layer will not walk into. The
        // caller reports only the special ones as left out.
        if (!S_ISDIR(info.st_mode) || !m_fs.may_walk_into(dos))
            return false;
        m_plan.entries.push_back({Kind::folder, name, path, shown, info, {}});
        // The folder's entry goes in before its children; if the folder cannot be opened, the
        // entry stays in the plan with nothing below it.
        folder(path, name, shown, dos);
        return true;
    }

    void folder(const QByteArray& path, const QByteArray& name, const QString& shown,
                const QString& dos) {
        DIR* dir = opendir(path.constData());
        if (!dir)
            return;
        const int fd = dirfd(dir);
        std::vector<QByteArray> names;
        // Names are collected first and sorted bytewise, so the plan order does not depend on the
        // order readdir returns them in.
        while (const dirent* item = readdir(dir)) {
            const QByteArray child(item->d_name);
            if (child == "." || child == ".." || !DosPath::is_acceptable_host_name(child))
                continue;
            names.push_back(child);
        }
        std::sort(names.begin(), names.end());
        for (const QByteArray& child : names) {
            struct stat info {};
            // AT_SYMLINK_NOFOLLOW relative to the open folder makes a link show up as a link. A
            // child that disappeared after readdir is skipped without being reported.
            if (fstatat(fd, child.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            const QString child_name = QFile::decodeName(child);
            const QString child_shown = shown + u'\\' + child_name;
            const QString child_dos = below(dos, child_name);
            const bool special =
                !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode);
            // Folders the walk may not enter (pseudo file systems, other drives) stay out
            // quietly, as they do in every walk; a special file is named.
            if (!take(path + '/' + child, name + '/' + child, child_shown, child_dos, info, fd) &&
                special)
                m_plan.left_out << child_shown;
        }
        // closedir also closes fd. Recursion into subfolders happens before this point, so a deep
        // tree holds one open folder per level.
        closedir(dir);
    }

    const DosFs& m_fs;
    std::optional<struct stat> m_archive;
    Plan& m_plan;
};

// The data of one file, opened when libzip asks for it: never through a link, never a
// special file, and held to the length the file had when it was planned.
struct FileSource {
    // The path is kept from planning; open_file opens it fresh each time libzip opens the source.
    QByteArray path;
    QString shown;
    off_t size = 0;
    time_t modified = 0;
    // Shared with stage and add. A file whose reading failed is named here once, so the next
    // attempt can exclude it.
    QStringList* failed = nullptr;
    int fd = -1;
    // Bytes still expected before end of file; set back to size by each open.
    off_t left = 0;
    zip_error_t error{};

    // Records the failure for both libzip (through error, which it fetches with ZIP_SOURCE_ERROR)
    // and for add (through failed), and returns -1.
    zip_int64_t fail(int zip_error, int system_error) {
        if (!failed->contains(shown))
            failed->append(shown);
        zip_error_set(&error, zip_error, system_error);
        return -1;
    }

    zip_int64_t open_file() {
        // O_NOFOLLOW makes open fail on a link put in the file's place after planning, O_NONBLOCK
        // keeps a FIFO from blocking the open, and the S_ISREG check rejects anything that is not
        // a regular file.
        fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
            return fail(ZIP_ER_OPEN, errno);
        left = size;
        return 0;
    }

    zip_int64_t read_file(void* data, zip_uint64_t length) {
        // A file that grew since it was planned would come out cut short.
        char probe = 0;
        // Once the planned length is used up, one more byte is asked for as a probe. Example:
        // planned 10 bytes and libzip asks for 8192; the first read returns 10 and left becomes 0.
        // The next call probes: 0 bytes means end of file, while one byte means the file grew.
        void* into = left > 0 ? data : &probe;
        const std::size_t wanted =
            left > 0 ? std::size_t(std::min<zip_uint64_t>(length, zip_uint64_t(left))) : 1;
        ssize_t count = -1;
        do
            count = ::read(fd, into, wanted);
        while (count < 0 && errno == EINTR);
        if (count < 0)
            return fail(ZIP_ER_READ, errno);
        if (left == 0 && count == 0)
            return 0;
        // A probe that got a byte means the file grew, and 0 bytes while data is still due means
        // it shrank; both count as a failed file.
        if (left == 0 || count == 0)
            return fail(ZIP_ER_INCONS, 0); // the file changed while it was packed
        left -= count;
        return count;
    }

    void close_file() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

// The libzip callback for a FileSource. STAT reports the planned size and time before any read.
// Once zip_source_function has succeeded, libzip owns the FileSource, and FREE deletes it.
zip_int64_t file_source(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<FileSource*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return source->open_file();
    case ZIP_SOURCE_READ:
        return source->read_file(data, length);
    case ZIP_SOURCE_CLOSE:
        source->close_file();
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        stat->size = zip_uint64_t(source->size);
        stat->mtime = source->modified;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        source->close_file();
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The bitmap tells libzip which commands this callback handles; any other command ends in
        // ZIP_ER_OPNOTSUPP from the default case.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The data of one file deflated ahead: libzip takes it as it is, with the size and CRC the
// deflating found.
struct DeflatedSource {
    // Not owned by the source; the DeflateAhead in add outlives every source that refers to it.
    DeflateAhead* ahead = nullptr;
    DeflateAhead::Job* job = nullptr;
    QString shown;
    time_t modified = 0;
    QStringList* failed = nullptr;
    // Read position in the job's deflated bytes; OPEN resets it to 0.
    std::size_t offset = 0;
    zip_error_t error{};

    // The finished job, or null with the error set.
    const DeflateAhead::Job* finished() {
        // OPEN and STAT both come here, so a STAT from libzip can block until this file's
        // deflating is done.
        const DeflateAhead::Job& done = ahead->wait(*job);
        if (done.ok)
            return &done;
        // Only a file that could not be read explains a failure; the others end the adding.
        if (done.zip_error == ZIP_ER_OPEN || done.zip_error == ZIP_ER_READ ||
            done.zip_error == ZIP_ER_INCONS) {
            if (!failed->contains(shown))
                failed->append(shown);
        }
        zip_error_set(&error, done.zip_error, done.system_error);
        return nullptr;
    }
};

zip_int64_t deflated_source(void* userdata, void* data, zip_uint64_t length,
                            zip_source_cmd_t command) {
    auto* source = static_cast<DeflatedSource*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN: {
        const DeflateAhead::Job* job = source->finished();
        if (!job)
            return -1;
        // A finished job that reports success but has no data is treated as an internal error, not
        // as a failed file, so add does not retry because of it.
        if (!job->data) {
            zip_error_set(&source->error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
        source->offset = 0;
        return 0;
    }
    case ZIP_SOURCE_READ: {
        // READ relies on a successful OPEN. Once offset reaches data_size, count is 0, which tells
        // libzip the data has ended.
        const DeflateAhead::Job& job = *source->job;
        const std::size_t count =
            std::min<std::size_t>(std::size_t(length), job.data_size - source->offset);
        std::copy_n(job.data.get() + source->offset, count, static_cast<unsigned char*>(data));
        source->offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE:
        // Releases the job's data once libzip has read it.
        source->ahead->release(*source->job);
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
        if (!stat)
            return -1;
        const DeflateAhead::Job* job = source->finished();
        if (!job)
            return -1;
        zip_stat_init(stat);
        // With the compressed size, method and CRC given, libzip copies these bytes as they are
        // instead of deflating them again.
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                       ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = zip_uint64_t(job->size);
        stat->comp_size = zip_uint64_t(job->data_size);
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = job->crc;
        stat->mtime = source->modified;
        stat->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        source->ahead->release(*source->job);
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// A source of the file's data: deflated ahead when it is small enough, else read by libzip
// as it deflates.
zip_source_t* source_of(zip_t* archive, const PlannedEntry& entry, DeflateAhead& ahead,
                        QStringList& failed, DeflateAhead::Job*& job) {
    // job stays null unless the file is deflated ahead; stage uses it to queue the job at its
    // index.
    job = nullptr;
    const off_t size = entry.info.st_size;
    zip_source_t* source = nullptr;
    // Empty files and files above DeflateAhead::largest_file go to FileSource; stage stores empty
    // files without compression.
    if (size > 0 && size <= DeflateAhead::largest_file) {
        job = ahead.add(entry.host_path, size);
        auto* deflated = new DeflatedSource{&ahead, job, entry.shown, entry.info.st_mtime, &failed};
        zip_error_init(&deflated->error);
        source = zip_source_function(archive, deflated_source, deflated);
        // Without a source, libzip never took ownership, so the job and the DeflatedSource are
        // released and freed here.
        if (!source) {
            ahead.release(*job);
            zip_error_fini(&deflated->error);
            delete deflated;
        }
        return source;
    }
    // The fields not listed in the braces keep their defaults: fd -1, left 0, and an error that
    // zip_error_init then sets up.
    auto* file = new FileSource{entry.host_path, entry.shown, size, entry.info.st_mtime, &failed};
    zip_error_init(&file->error);
    source = zip_source_function(archive, file_source, file);
    if (!source) {
        zip_error_fini(&file->error);
        delete file;
    }
    return source;
}

// The archive opened for adding; null for a file that is not a ZIP archive, a read-only
// file, or anything but a regular file.
zip_t* open_for_adding(const QByteArray& path) {
    // ZIP_CREATE lets zip_open make a new archive when none exists; the ENOENT case below lets
    // that through.
    int flags = ZIP_CREATE;
    struct stat info {};
    // stat follows links, so a link to a writable regular file is accepted. The write check looks
    // only at the owner's bit.
    if (stat(path.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || !(info.st_mode & S_IWUSR))
            return nullptr;
        // An empty file stands for a new archive, as it does when the command names one.
        if (info.st_size == 0)
            flags |= ZIP_TRUNCATE;
    } else if (errno != ENOENT) {
        // Any stat failure other than a missing file gives null.
        return nullptr;
    }
    int error = 0;
    return zip_open(path.constData(), flags, &error);
}

void describe(zip_t* archive, zip_uint64_t index, const PlannedEntry& entry) {
    // Example: a regular file with mode 0100644 has S_IWUSR, so dos is 0 and the attributes are
    // 0x81A40000. A folder with mode 040555 gets 0x11 and 0x416D0011. The results of these setters
    // are ignored, so a failure leaves libzip's defaults in place.
    zip_uint32_t dos = (entry.info.st_mode & S_IWUSR) ? 0 : dos_read_only;
    if (entry.kind == PlannedEntry::Kind::folder)
        dos |= dos_directory;
    (void)zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                           zip_uint32_t(entry.info.st_mode) << 16 | dos);
    (void)zip_file_set_mtime(archive, index, entry.info.st_mtime, 0);
    // The DOS time has two-second steps and no zone; this field keeps the exact second.
    const auto stamp = zip_uint32_t(entry.info.st_mtime);
    // One flag byte set to 1, followed by the time as four bytes, least significant first.
    const zip_uint8_t field[5] = {1, zip_uint8_t(stamp), zip_uint8_t(stamp >> 8),
                                  zip_uint8_t(stamp >> 16), zip_uint8_t(stamp >> 24)};
    // The old field is deleted first, so an overwritten entry never carries two timestamp fields.
    constexpr zip_flags_t both = ZIP_FL_LOCAL | ZIP_FL_CENTRAL;
    (void)zip_file_extra_field_delete_by_id(archive, index, extended_timestamp_id,
                                            ZIP_EXTRA_FIELD_ALL, both);
    (void)zip_file_extra_field_set(archive, index, extended_timestamp_id, ZIP_EXTRA_FIELD_NEW,
                                   field, sizeof field, both);
}

// Puts the planned entries into the archive; entries libzip refuses go to refused. The files
// to deflate ahead go to ahead, in the order libzip will write them: that of their index.
void stage(zip_t* archive, const Plan& plan, const QSet<QString>& excluded, DeflateAhead& ahead,
           QStringList& failed, QStringList& refused) {
    // Pairs of archive index and job, collected as files are added and sorted once staging is
    // done.
    std::vector<std::pair<zip_int64_t, DeflateAhead::Job*>> jobs;
    using Kind = PlannedEntry::Kind;
    // ZIP_FL_OVERWRITE replaces a file or link entry that already has the same name. Folder
    // entries are looked up instead and left alone.
    constexpr zip_flags_t add_flags = ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE;
    for (const PlannedEntry& entry : plan.entries) {
        // excluded holds shown names of files that could not be read in an earlier attempt.
        if (!excluded.isEmpty() && excluded.contains(entry.shown))
            continue;
        zip_int64_t index = -1;
        if (entry.kind == Kind::folder) {
            // An existing folder entry is neither refused nor described again; its attributes stay
            // as they were.
            if (zip_name_locate(archive, (entry.name + '/').constData(), 0) >= 0)
                continue; // already there
            index = zip_dir_add(archive, entry.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = nullptr;
            DeflateAhead::Job* job = nullptr;
            if (entry.kind == Kind::file)
                source = source_of(archive, entry, ahead, failed, job);
            else
                source = zip_source_buffer(archive, entry.link.constData(),
                                           zip_uint64_t(entry.link.size()), 0);
            if (source) {
                index = zip_file_add(archive, entry.name.constData(), source, add_flags);
                // When zip_file_add refuses the source, it stays this code's to free. For a
                // deflated source, freeing runs FREE, which releases the job.
                if (index < 0)
                    zip_source_free(source);
                else if (job)
                    jobs.emplace_back(index, job);
            }
            // Links and empty files are stored; every other file is deflated at deflate_level.
            const bool stored = entry.kind == Kind::link || entry.info.st_size == 0;
            if (index >= 0)
                (void)zip_set_file_compression(archive, zip_uint64_t(index),
                                               stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                               deflate_level);
        }
        // Each entry that got no index is reported by its shown name.
        if (index < 0)
            refused << entry.shown;
        else
            describe(archive, zip_uint64_t(index), entry);
    }
    // Sorting by index puts the jobs in libzip's writing order even where the plan order differs
    // from it.
    std::sort(jobs.begin(), jobs.end());
    std::vector<DeflateAhead::Job*> order;
    order.reserve(jobs.size());
    for (const auto& job : jobs)
        order.push_back(job.second);
    // Deflating starts only after every entry is staged, once the whole order is known.
    ahead.start(std::move(order));
}

} // namespace

ZipAddResult ZipPacker::add(const QString& source_folder, const QString& file_name,
                            const QString& archive_host) {
    const QByteArray archive_path = QFile::encodeName(archive_host);
    std::optional<struct stat> archive;
    // The archive's identity is taken before planning, so the walk can leave the archive out of
    // itself.
    if (struct stat info{}; stat(archive_path.constData(), &info) == 0)
        archive = info;

    Plan plan;
    ZipAddResult result;
    // When the item itself cannot go in, nothing is opened or written.
    if (!Planner(m_fs, archive, plan).item(source_folder, file_name)) {
        result.not_added << file_name;
        return result;
    }
    QSet<QString> excluded;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Each attempt opens the archive anew and stages the whole plan again, minus the excluded
        // files.
        zip_t* zip = open_for_adding(archive_path);
        if (!zip)
            break;
        QStringList failed;
        QStringList refused;
        // Declared after the archive is opened, so it is destroyed only after zip_close or
        // zip_discard has freed the sources that use it.
        DeflateAhead ahead; // outlives the archive's sources
        stage(zip, plan, excluded, ahead, failed, refused);
        // Example: one unreadable file in the first attempt is excluded, and the second attempt
        // succeeds; added is then false, and not_added names that file.
        if (zip_close(zip) == 0) {
            result.not_added = plan.left_out + excluded.values() + refused;
            result.added = result.not_added.isEmpty();
            return result;
        }
        // After a failed zip_close the handle is still open; zip_discard drops this attempt's
        // changes.
        zip_discard(zip);
        // Only a file that could not be read explains the failure; without one, the
        // archive itself could not be written.
        if (failed.isEmpty())
            break;
        for (const QString& name : failed)
            excluded.insert(name);
    }
    // Every attempt failed, or the archive could not be opened, so the whole item is reported as
    // not added.
    result.not_added = {file_name};
    return result;
}

} // namespace zr
