/*
 * Builds the drive-letter map from the settings' "drives" section or, when that gives no drive,
 * from the home folder, the root and the media the VolumeSource reports. Each refresh rebuilds
 * m_drives, while m_media and m_given persist, so a medium keeps its letter: letter_for hands out
 * D: to Y: by key and never takes one back. present_media turns mounts and desktop shares into
 * keyed media and hides those that don't count or are covered. give_readers_one_folder then
 * settles readers with several mounts before letters are given. given_letters and
 * take_given_letters carry m_given through one text line.
 */
#include "drive_map.h"

#include "host_path.h"
#include "settings_store.h"
#include "volume_source.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace zr {

namespace {

const QString drives_section = QStringLiteral("drives");
const QString reader_key = QStringLiteral("reader:");
const QString folder_key = QStringLiteral("folder:");

// Only a single letter in either case names a drive, so "c" and "C" both give C:. The per-drive
// keys such as "C.type" fail here and are read along with their letter.
bool is_drive_key(const QString& key) {
    return key.size() == 1 && key[0].toUpper() >= u'A' && key[0].toUpper() <= u'Z';
}

DriveType configured_type(const QString& text) {
    bool ok = false;
    // Only types 2 to 6 can be configured; non-numeric text, 0, 1 or anything above 6 falls back
    // to fixed, so a configured drive is never unknown or no_root.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 2 || value > 6)
        return DriveType::fixed;
    return static_cast<DriveType>(value);
}

// A non-network medium becomes a drive only when HostPath::is_within places its mount point in one
// of these folders.
bool is_under_media_folder(const QString& mount_point) {
    for (const QString& folder :
         {QStringLiteral("/media"), QStringLiteral("/run/media"), QStringLiteral("/mnt")})
        if (HostPath::is_within(folder, mount_point))
            return true;
    return false;
}

// The type of a mounted medium; unknown for a mount that is no drive of its own.
DriveType medium_type(const MountInfo& mount) {
    const QString& fs = mount.fs_type;
    if (fs == u"iso9660" || fs == u"udf")
        return DriveType::cdrom;
    if (fs == u"nfs" || fs == u"nfs4" || fs == u"cifs" || fs == u"smb3" || fs == u"sshfs" ||
        fs == u"fuse.sshfs")
        return DriveType::remote;
    if (fs == u"tmpfs" || fs == u"ramfs")
        return DriveType::ramdisk;
    // File system types are checked before the removable flag, so an iso9660 mount on a removable
    // device is cdrom.
    if (mount.removable)
        return DriveType::removable;
    return DriveType::unknown;
}

QString home_folder() {
    const QString home = HostPath::cleaned(QDir::homePath());
    // An empty cleaned home path falls back to the root, so C: always has a folder.
    return home.isEmpty() ? QStringLiteral("/") : home;
}

QString user_name() {
    // USER is read only when getpwuid gives no entry or name. If it is empty too, C: gets an empty
    // label.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

bool same_drive(const DriveInfo& a, const DriveInfo& b) {
    return a.letter == b.letter && a.host_root == b.host_root && a.type == b.type &&
           a.label == b.label && a.device == b.device;
}

} // namespace

bool DriveMap::refresh(const SettingsStore& settings, const VolumeSource& volumes) {
    // The old map is copied before clearing, so the comparison below sees what callers last saw.
    const QMap<QChar, Mapped> before = m_drives;
    m_drives.clear();
    // Defaults apply only when no configured key gave a drive, so configured and default drives
    // never mix.
    if (!read_configured(settings))
        read_default(volumes);
    // Both maps are in letter order. A drive added, removed, changed in any field, or switched
    // between gone and present makes the sequences differ, so refresh returns true.
    return !std::equal(before.cbegin(), before.cend(), m_drives.cbegin(), m_drives.cend(),
                       [](const Mapped& a, const Mapped& b) {
                           return same_drive(a.info, b.info) && a.gone == b.gone;
                       });
}

bool DriveMap::read_configured(const SettingsStore& settings) {
    for (const QString& key : settings.keys(drives_section)) {
        if (!is_drive_key(key))
            continue;
        // A key whose folder is empty after trimming and cleaning is skipped. If every key is
        // skipped, read_configured returns false and the defaults apply.
        const QString root = HostPath::cleaned(settings.get(drives_section, key).trimmed());
        if (root.isEmpty())
            continue;
        DriveInfo info;
        info.letter = key[0].toUpper();
        info.host_root = root;
        info.type = configured_type(settings.get(drives_section, key + QStringLiteral(".type")));
        info.label = settings.get(drives_section, key + QStringLiteral(".label"));
        info.device = settings.get(drives_section, key + QStringLiteral(".device"));
        // insert replaces, so when "c" and "C" both appear, the one later in keys() wins.
        m_drives.insert(info.letter, {info});
    }
    return !m_drives.isEmpty();
}

void DriveMap::read_default(const VolumeSource& volumes) {
    const QString home = home_folder();
    DriveInfo c;
    c.letter = u'C';
    c.host_root = home;
    c.label = user_name();
    m_drives.insert(c.letter, {c});
    DriveInfo z;
    z.letter = u'Z';
    z.host_root = QStringLiteral("/");
    m_drives.insert(z.letter, {z});

    // Every known medium is first marked gone, and only those found again below are overwritten. A
    // pulled stick therefore stays in m_drives, flagged gone, for gone and ready to report.
    for (Mapped& mapped : m_media)
        mapped.gone = true;
    for (const Medium& medium : present_media(volumes, home)) {
        if (medium.hidden)
            continue;
        const QChar letter = letter_for(medium.key);
        if (letter.isNull())
            continue;
        // Assigning the whole Mapped resets gone to false. The letter is set afterwards because
        // present_media leaves it unset.
        Mapped& mapped = m_media[letter];
        mapped = medium.mapped;
        mapped.info.letter = letter;
    }
    // letter_for never gives C: or Z:, so inserting media after the two defaults cannot overwrite
    // them.
    for (const Mapped& mapped : std::as_const(m_media))
        m_drives.insert(mapped.info.letter, mapped);
}

// The media in mount order. A mount on the same folder as an earlier one hides it.
QList<DriveMap::Medium> DriveMap::present_media(const VolumeSource& volumes,
                                                const QString& home) const {
    QList<Medium> media;
    QHash<QString, qsizetype> by_folder;
    // A later medium on the same folder hides the earlier one and takes its place in by_folder.
    // With three mounts on one folder, only the last stays visible.
    const auto add = [&](Medium medium) {
        const QString& folder = medium.mapped.info.host_root;
        if (const auto earlier = by_folder.constFind(folder); earlier != by_folder.cend())
            media[*earlier].hidden = true;
        by_folder.insert(folder, media.size());
        media << std::move(medium);
    };
    for (const MountInfo& mount : volumes.mounts()) {
        Medium medium;
        Mapped& mapped = medium.mapped;
        mapped.info.host_root = HostPath::cleaned(mount.mount_point);
        mapped.info.type = medium_type(mount);
        mapped.info.device = mount.source;
        mapped.from_media = true;
        const QString& folder = mapped.info.host_root;
        const DriveType type = mapped.info.type;
        // A network mount counts wherever it is, unless it holds the home folder or the root.
        const bool counts = type == DriveType::remote
                                ? !HostPath::is_within(folder, home)
                                : type != DriveType::unknown && is_under_media_folder(folder);
        // A medium that doesn't count is still added so it can hide an earlier mount on its
        // folder. For example, an unknown-type mount over /media/usb hides the stick beneath it.
        if (folder.isEmpty() || !counts) {
            medium.hidden = true;
        } else if ((type == DriveType::removable || type == DriveType::cdrom) &&
                   !mount.reader.isEmpty()) {
            // Removable and optical media with a reader are keyed by reader, so a new disc in the
            // same drive gets the same letter; other media are keyed by folder.
            mapped.reader = mount.reader;
            medium.key = reader_key + mount.reader;
        } else {
            medium.key = folder_key + folder;
        }
        add(std::move(medium));
    }
    // Shares come after all mounts, so a share on a mounted folder hides that mount.
    for (const QString& share : volumes.desktop_shares()) {
        Medium medium;
        medium.mapped.info.host_root = HostPath::cleaned(share);
        medium.mapped.info.type = DriveType::remote;
        medium.mapped.from_media = true;
        medium.mapped.share = true;
        medium.key = folder_key + medium.mapped.info.host_root;
        // A share needs no media folder; it is hidden only when its folder cleans to empty.
        medium.hidden = medium.mapped.info.host_root.isEmpty();
        add(std::move(medium));
    }
    give_readers_one_folder(media);
    return media;
}

// A reader with two media mounted at once (two partitions of a stick) keeps its letter on the
// folder it had; the other folder gets a letter of its own.
void DriveMap::give_readers_one_folder(QList<Medium>& media) const {
    // Only visible media with a reader key take part, and a reader with a single medium is left
    // alone.
    QHash<QString, QList<qsizetype>> by_reader;
    for (qsizetype i = 0; i < media.size(); ++i)
        if (!media[i].hidden && media[i].key.startsWith(reader_key))
            by_reader[media[i].key] << i;
    for (auto group = by_reader.cbegin(); group != by_reader.cend(); ++group) {
        if (group->size() < 2)
            continue;
        // When the reader had no letter yet, or none of its folders matches the old one, the first
        // medium in mount order keeps the reader key.
        qsizetype keeper = group->first();
        if (const auto letter = m_given.constFind(group.key()); letter != m_given.cend()) {
            // m_media still holds the folders from the last refresh here, because read_default
            // writes m_media only after present_media returns.
            const QString old_folder = m_media.value(*letter).info.host_root;
            for (qsizetype i : *group)
                if (media[i].mapped.info.host_root == old_folder)
                    keeper = i;
        }
        for (qsizetype i : *group) {
            if (i == keeper)
                continue;
            // The others are keyed by folder, which gives them letters of their own, and they lose
            // the reader so ready checks only the folder.
            media[i].key = folder_key + media[i].mapped.info.host_root;
            media[i].mapped.reader.clear();
        }
    }
}

QChar DriveMap::letter_for(const QString& key) {
    if (const auto given = m_given.constFind(key); given != m_given.cend())
        return *given;
    // Letters are never freed, so once 22 keys hold D: to Y:, further media get a null letter and
    // are left out of the map.
    const QList<QChar> taken = m_given.values();
    // The loop stops before Z, which stays the root drive.
    for (char16_t letter = u'D'; letter < u'Z'; ++letter)
        if (!taken.contains(QChar(letter))) {
            m_given.insert(key, QChar(letter));
            return QChar(letter);
        }
    return {};
}

QList<DriveInfo> DriveMap::drives() const {
    QList<DriveInfo> result;
    for (const Mapped& mapped : m_drives)
        result << mapped.info;
    return result;
}

std::optional<DriveInfo> DriveMap::drive(QChar letter) const {
    const auto found = m_drives.constFind(letter.toUpper());
    if (found == m_drives.cend())
        return std::nullopt;
    return found->info;
}

bool DriveMap::gone(QChar letter) const {
    const auto found = m_drives.constFind(letter.toUpper());
    return found != m_drives.cend() && found->gone;
}

bool DriveMap::ready(QChar letter, const VolumeSource& volumes) const {
    const auto found = m_drives.constFind(letter.toUpper());
    // A medium marked gone is never ready, even when its folder exists.
    if (found == m_drives.cend() || found->gone)
        return false;
    const DriveInfo& info = found->info;
    const auto mounted = [&](const QString& reader) {
        const QList<MountInfo> mounts = volumes.mounts();
        return std::any_of(mounts.cbegin(), mounts.cend(), [&](const MountInfo& mount) {
            // A mount matches by cleaned mount point. When a reader is given, the mount must also
            // come from that reader, so a different stick on the same folder does not count.
            return HostPath::cleaned(mount.mount_point) == info.host_root &&
                   (reader.isEmpty() || mount.reader == reader);
        });
    };
    // Shares are not mounts, so only the folder's existence as a directory is checked.
    if (found->share)
        return QFileInfo(info.host_root).isDir();
    if (found->from_media)
        return mounted(found->reader);
    // Configured drives of other types are ready without any look at the disk.
    if (info.type != DriveType::removable && info.type != DriveType::cdrom)
        return true;
    // A medium named by its device is there only while it is mounted at the drive's folder;
    // the bare folder left behind belongs to another disk. An image file needs no mount.
    if (!info.device.isEmpty() && !QFileInfo(info.device).isFile() && !mounted({}))
        return false;
    return QFileInfo(info.host_root).isDir();
}

QString DriveMap::given_letters() const {
    QStringList entries;
    for (auto given = m_given.cbegin(); given != m_given.cend(); ++given)
        entries << QString(*given) + u'=' +
                       QString::fromLatin1(QUrl::toPercentEncoding(given.key()));
    return entries.join(u';');
}

void DriveMap::take_given_letters(const QString& line) {
    for (const QString& entry : line.split(u';', Qt::SkipEmptyParts)) {
        // An entry needs a letter, "=" and a non-empty encoded key; anything shorter than three
        // characters is skipped.
        const QChar letter = entry.at(0).toUpper();
        const QString key = QUrl::fromPercentEncoding(entry.mid(2).toLatin1());
        // Only D: to Y: are accepted, the same range letter_for gives out.
        const bool is_media_letter = letter >= u'D' && letter < u'Z';
        // An entry is dropped when its key or letter is already given, so letters held here win,
        // and an earlier entry in the line beats a later one. The key must start with "reader:" or
        // "folder:".
        if (entry.size() < 3 || entry[1] != u'=' || !is_media_letter || m_given.contains(key) ||
            m_given.values().contains(letter) ||
            !(key.startsWith(reader_key) || key.startsWith(folder_key)))
            continue;
        m_given.insert(key, letter);
    }
}

} // namespace zr
