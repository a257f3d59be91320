#pragma once

#include <QStringList>

namespace zr {

// The mount points of the process's mount table, read again only after the table has changed,
// so that asking once per entry of a large selection stays cheap.
class MountPoints {
public:
    MountPoints() = default;
    ~MountPoints();
    MountPoints(MountPoints&& other) noexcept;
    MountPoints& operator=(MountPoints&& other) noexcept;
    MountPoints(const MountPoints&) = delete;
    MountPoints& operator=(const MountPoints&) = delete;

    // Empty when the table cannot be read.
    const QStringList& current();

    // The mount points of mountinfo text, octal escapes undone.
    static QStringList parse(const QByteArray& mountinfo);

private:
    void read();

    int m_table = -1;
    QStringList m_points;
};

} // namespace zr
