#pragma once

#include <QString>

#include <cstdint>
#include <memory>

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
    bool ready() const override;
    QString reason() const override;
    bool arm(std::int64_t room) override;
    void disarm() override;

private:
    QString m_folder;
    std::unique_ptr<test::SmallTmpfs> m_tmpfs;
};

} // namespace zr::soak
