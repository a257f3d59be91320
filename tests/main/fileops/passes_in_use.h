#pragma once

#include "main/fileops/entries_in_use.h"

#include "common/host_path.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zr::test {

// Passes that use fixed host paths, matched as the copy queue matches them: the path itself,
// something below it, or a folder above it. Records the host paths it was asked about.
class PassesInUse final : public EntriesInUse {
public:
    void add(const QString& title, const QString& host_path) { m_uses.append({title, host_path}); }

    std::optional<QString> pass_using(const QString& host_path) const override {
        asked << host_path;
        for (const auto& [title, used] : m_uses)
            if (HostPath::is_within(host_path, used) || HostPath::is_within(used, host_path))
                return title;
        return std::nullopt;
    }

    mutable QStringList asked;

private:
    QList<QPair<QString, QString>> m_uses;
};

} // namespace zr::test
