#pragma once

#include <QString>
#include <QStringList>

namespace zr::test {

// Debian's trash-cli, the peer that reads what we put into a trash. Its home trash is the one
// under data_home; it finds the top-directory trashes through the mount table.
class TrashCli {
public:
    explicit TrashCli(QString data_home) : m_data_home(std::move(data_home)) {}

    static bool installed();
    static constexpr const char* skip_reason =
        "trash-cli is not installed (apt-get install trash-cli, or scripts/deps.sh)";

    // The lines of trash-list, "yyyy-MM-dd hh:mm:ss path", whose path lies within folder.
    QStringList list(const QString& folder) const;
    // Restores the trashed entry whose original path is path with trash-restore; false when
    // it does not name exactly that one entry or the restore failed.
    bool restore(const QString& path) const;

private:
    QString m_data_home;
};

} // namespace zr::test
