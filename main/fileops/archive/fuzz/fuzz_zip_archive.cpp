// Any bytes handed to libzip as an archive and read as the program reads one: the listing, the
// place the unpack plan gives each entry, and each entry written below a target folder as the
// control writes it. Nothing may appear outside the target, no temporary file may stay, and a
// link that is written leads nowhere outside. Entries that claim more than 1 MiB are listed but
// not written, so that a run stays quick; the writer holds every entry to its claim alike.
#include "main/fileops/archive/unpacking.h"
#include "main/fileops/archive/zip_control.h"
#include "main/fileops/archive/zip_entry_name.h"
#include "main/fileops/archive/zip_entry_writer.h"

#include "common/dos_path.h"
#include "common/fuzz/fuzz_drives.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <zip.h>

namespace {

using namespace zr;

constexpr qint64 largest_written = 1024 * 1024;
constexpr int most_written = 32;

QString base;

void check(bool condition) {
    if (!condition)
        abort();
}

QString target_host() {
    return base + QStringLiteral("/Ziel");
}

void check_plan(const QStringList& names) {
    const QString target = QStringLiteral("C:\\Ziel\\");
    const QStringList paths = Unpacking::target_paths(target, names);
    check(paths.size() == names.size());
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        const DosPath parsed = DosPath::parse(path);
        check(path.startsWith(target) && path.size() > target.size());
        check(parsed.drive == u'C' && parsed.rooted &&
              DosPath::normalized(parsed.parts) == parsed.parts);
        check(parsed.parts.size() >= 2 && parsed.parts.first() == QStringLiteral("Ziel"));
    }
}

// What is below the base folder now: the target's entries, and beside it what was there.
void check_folders() {
    const QMap<QByteArray, QByteArray> entries = FuzzDrives::snapshot(base);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QByteArray& path = it.key();
        if (path == "/daneben" || path == "/daneben/bleibt.txt") {
            check(path == "/daneben" ? it.value() == "folder" : it.value() == "file:bleibt");
            continue;
        }
        check(path == "/Ziel" || path.startsWith("/Ziel/"));
        check(!path.contains("/.zr~"));
        if (it.value().startsWith("link:")) {
            const QString folder = QString::fromUtf8(path.left(path.lastIndexOf('/')));
            const QString text = QString::fromUtf8(it.value().mid(5));
            const QString leads_to = QDir::cleanPath(folder + u'/' + text);
            check(!text.startsWith(u'/') &&
                  (leads_to == u"/Ziel" || leads_to.startsWith(QStringLiteral("/Ziel/"))));
        }
    }
    check(entries.contains("/daneben/bleibt.txt"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static FuzzDrives drives({{u'C', DriveType::fixed}});
    base = drives.root(u'C');
    check(QDir().mkpath(target_host()) && QDir().mkpath(base + QStringLiteral("/daneben")));
    check(FuzzDrives::write(base + QStringLiteral("/daneben/bleibt.txt"), "bleibt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    check(source != nullptr);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return 0;
    }

    const std::vector<ZipEntryInformation> entries = ZipControl::entry_information(archive);
    QStringList names;
    for (const ZipEntryInformation& entry : entries) {
        names << entry.Filename;
        check(entry.ZipRatio >= 0 && entry.ZipRatio <= 100);
    }
    check_plan(names);

    ZipEntryWriter writer;
    const QByteArray password = size % 2 ? QByteArray("geheim") : QByteArray();
    int written = 0;
    for (const ZipEntryInformation& entry : entries) {
        const std::optional<QStringList> parts = ZipEntryName::safe_parts(entry.Filename);
        if (!parts || entry.ZipUncompressedSize > largest_written ||
            entry.ZipUncompressedSize < 0 || ++written > most_written)
            continue;
        // As the control finds the entry it is asked for: by its name.
        const zip_int64_t index = zip_name_locate(archive, entry.Filename.toUtf8().constData(), 0);
        if (index >= 0)
            (void)writer.write(archive, zip_uint64_t(index), target_host(), *parts,
                               ZipEntryName::is_folder(entry.Filename), password);
    }
    zip_discard(archive);

    check_folders();
    FuzzDrives::empty(target_host());
    return 0;
}
