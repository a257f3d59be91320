#pragma once

#include "fault_medium.h"

#include <memory>
#include <random>

namespace zr::test {
class FaultFs;
}

namespace zr::soak {

// A medium on the fault file system over a backing folder: armed, it fails the writes beyond
// the first bytes of a file with EIO or ENOSPC, or vanishes at such a write.
class FuseMedium final : public FaultMedium {
public:
    FuseMedium(const QString& host_folder, std::mt19937_64& random);
    ~FuseMedium() override;

    QString kind() const override { return QStringLiteral("FUSE"); }
    QString fault() const override { return m_fault; }
    QString armed() const override;
    QString host_folder() const override { return m_folder; }
    QString held_folder() const override { return m_backing; }
    bool ready() const override;
    QString reason() const override;
    bool arm(std::int64_t room) override;
    void disarm() override;
    bool vanished() override;
    void bring_back() override;
    bool is_own_entry(const QString&) const override { return false; }

private:
    QString m_folder;
    QString m_backing;
    std::mt19937_64& m_random;
    std::unique_ptr<test::FaultFs> m_fs;
    QString m_fault;
    std::int64_t m_after = 0;
};

} // namespace zr::soak
