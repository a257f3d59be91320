#pragma once

#include "drive_info.h"

#include <QList>
#include <QMap>

#include <optional>

namespace zr {

class SettingsStore;
class VolumeSource;

// Which host folder each drive letter names. The settings section "drives" is the whole map
// when it names any drive. Otherwise C: is the home folder, Z: is "/", and every removable,
// optical or network medium gets the next free letter from D:, which stays its letter for the
// life of the map: a removable or optical medium's letter belongs to its reader, any other
// medium's to its folder.
class DriveMap {
public:
    // Reads the map again; true when a drive came or went, or its folder or type changed.
    bool refresh(const SettingsStore& settings, const VolumeSource& volumes);

    // Mapped drives in letter order, those whose medium is gone included.
    QList<DriveInfo> drives() const;
    // The drive of a letter in either case; empty when unmapped.
    std::optional<DriveInfo> drive(QChar letter) const;
    // Whether the letter belongs to a medium that was not there at the last refresh.
    bool gone(QChar letter) const;
    // False for an unmapped letter, for a medium no longer mounted at its folder and for a
    // configured removable or CD-ROM drive whose folder is gone.
    bool ready(QChar letter, const VolumeSource& volumes) const;

    // The letters given to media as one line, for a program started from this one, so that
    // both name every medium by the same letter.
    QString given_letters() const;
    // Takes over the letters of such a line, as far as they are still free.
    void take_given_letters(const QString& line);

private:
    struct Mapped {
        DriveInfo info;
        bool from_media = false;
        bool gone = false;
        bool share = false; // a folder of the desktop's network shares, not a mount
        QString reader{};
    };
    struct Medium {
        QString key; // "reader:" + device or "folder:" + mount point
        Mapped mapped;
        bool hidden = false; // another mount covers its folder
    };

    bool read_configured(const SettingsStore& settings);
    void read_default(const VolumeSource& volumes);
    QList<Medium> present_media(const VolumeSource& volumes, const QString& home) const;
    void give_readers_one_folder(QList<Medium>& media) const;
    QChar letter_for(const QString& key);

    QMap<QChar, Mapped> m_drives;
    QMap<QChar, Mapped> m_media;  // every medium that ever got a letter
    QMap<QString, QChar> m_given; // key → letter
};

} // namespace zr
