#pragma once

#include "common/drive_info.h"
#include "common/ini_settings_store.h"
#include "common/linux_volume_source.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

namespace zr {

class LinuxDosFs;

// Drive letters over fresh folders below one temporary folder, for the fuzz targets that read
// through the drive layer: the map in a settings file there and the real layer over it.
// Everything goes with the object.
class FuzzDrives {
public:
    struct Drive {
        QChar letter;
        DriveType type = DriveType::fixed;
    };

    explicit FuzzDrives(const QList<Drive>& drives);
    ~FuzzDrives();
    FuzzDrives(const FuzzDrives&) = delete;
    FuzzDrives& operator=(const FuzzDrives&) = delete;

    LinuxDosFs& fs() { return *m_fs; }
    // The temporary folder that holds every drive's folder.
    const QString& base() const { return m_base; }
    // The host folder of a drive.
    QString root(QChar letter) const;

    // Every entry below a host folder by its path relative to it: a file with its content (and
    // its modification time with_times), a link with its text, a folder or anything else by
    // its kind. Never followed through links.
    static QMap<QByteArray, QByteArray> snapshot(const QString& host_folder,
                                                 bool with_times = false);
    // Removes everything below a host folder, never through links.
    static void empty(const QString& host_folder);
    // Writes a host file whole; false when it cannot.
    static bool write(const QString& host_path, const QByteArray& content);

private:
    QString m_base;
    std::unique_ptr<IniSettingsStore> m_settings;
    LinuxVolumeSource m_volumes;
    std::unique_ptr<LinuxDosFs> m_fs;
};

} // namespace zr
