#pragma once

#include "fault_medium.h"

#include <memory>

namespace zr::test {
class SmallTmpfs;
}

namespace zr::soak {

// A full disk: a small tmpfs filled up to the room left, so that copies end in ENOSPC.
class FullTmpfs final : public FaultMedium {
public:
    explicit FullTmpfs(const QString& host_folder);
    ~FullTmpfs() override;

    QString kind() const override { return QStringLiteral("tmpfs"); }
    QString fault() const override { return QStringLiteral("ENOSPC"); }
    QString armed() const override;
    QString host_folder() const override { return m_folder; }
    bool ready() const override;
    QString reason() const override;
    bool arm(std::int64_t room) override;
    void disarm() override;
    bool is_own_entry(const QString& relative) const override;

private:
    QString m_folder;
    std::int64_t m_room = 0;
    std::unique_ptr<test::SmallTmpfs> m_tmpfs;
};

} // namespace zr::soak
