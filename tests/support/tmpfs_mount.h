#pragma once

#include <QByteArray>
#include <QString>

namespace zr::test {

// A tmpfs mounted on an existing folder for the life of the object, when the process may
// mount; tests that need it skip with skip_reason otherwise.
class TmpfsMount {
public:
    explicit TmpfsMount(const QString& folder, const QByteArray& options = "size=1m");
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    // Mounts the file system read-only, or writable again; false when that failed.
    bool set_read_only(bool read_only);

    static constexpr const char* skip_reason =
        "cannot mount a tmpfs here: the test needs to run as root where mounting is allowed";

private:
    QByteArray m_folder;
    QByteArray m_options;
    bool m_mounted = false;
};

} // namespace zr::test
