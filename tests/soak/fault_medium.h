#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zr::test {
class SmallTmpfs;
}

namespace zr::soak {

// A drive whose writes fail. The soak copies onto it and then expects only this: every source
// and every old target intact, each new target absent or whole. A medium that fails in other
// ways (EIO after some bytes, the medium vanishing) plugs in here.
class FaultMedium {
public:
    virtual ~FaultMedium() = default;

    virtual QString kind() const = 0;
    // The host folder the medium's drive letter maps to.
    virtual QString host_folder() const = 0;
    // Whether the medium can be used at all; otherwise why not.
    virtual bool ready() const = 0;
    virtual QString reason() const = 0;
    // Makes the next writes fail once about room bytes have gone in; false when it cannot.
    virtual bool arm(std::int64_t room) = 0;
    // Leaves the medium empty and whole again.
    virtual void disarm() = 0;
};

// A full disk: a small tmpfs filled up to the room left, so that copies end in ENOSPC.
class FullTmpfs final : public FaultMedium {
public:
    explicit FullTmpfs(const QString& host_folder);
    ~FullTmpfs() override;

    QString kind() const override { return QStringLiteral("ENOSPC"); }
    QString host_folder() const override { return m_folder; }
    bool ready() const override;
    QString reason() const override;
    bool arm(std::int64_t room) override;
    void disarm() override;

private:
    QString m_folder;
    std::unique_ptr<test::SmallTmpfs> m_tmpfs;
};

// Every faulting medium of the soak, each on a drive folder that new_drive_folder maps to a
// letter of its own. A medium of another kind is added here.
std::vector<std::unique_ptr<FaultMedium>>
fault_media(const std::function<QString()>& new_drive_folder);

} // namespace zr::soak
