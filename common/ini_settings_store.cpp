/*
 * Keeps settings in one INI file. Every get and keys reads and parses the whole file afresh with
 * the ini text helpers. put takes an exclusive flock on a separate ".lock" file beside the store,
 * reads the file again, changes one line and writes the result through QSaveFile, which puts a
 * finished temporary file in the store's place. Since the read happens under the lock, two puts
 * through this class cannot both start from the same old content and lose a change.
 */
#include "ini_settings_store.h"

#include "common/ini_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zr {

namespace {

// Holds an exclusive lock on the store's lock file for as long as it lives.
class WriteLock {
public:
    // The lock file is created with mode 0600 and never removed; when it cannot be opened or
    // locked, held() is false and put gives up.
    explicit WriteLock(const QString& store_path) {
        const QByteArray lock_path = QFile::encodeName(store_path + QStringLiteral(".lock"));
        m_fd = ::open(lock_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // LOCK_EX waits until any other holder lets go; the lock ends when the destructor closes
        // the descriptor.
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~WriteLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace

QString default_settings_file_path() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Zonderel/Zonderel 4.1.ini");
}

IniSettingsStore::IniSettingsStore() : IniSettingsStore(default_settings_file_path()) {}

IniSettingsStore::IniSettingsStore(QString file_path) : m_path(std::move(file_path)) {}

std::optional<QStringList> IniSettingsStore::read_lines() const {
    QFile file(m_path);
    // A missing or unreadable file reads as an empty store, so the first put creates it.
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    // Reading one byte beyond the limit tells a file of exactly max_file_size bytes from a larger
    // one without reading all of it.
    const QByteArray bytes = file.read(max_file_size + 1);
    if (bytes.size() > max_file_size)
        return std::nullopt;
    return ini::lines_of(bytes);
}

QString IniSettingsStore::get(const QString& section, const QString& key,
                              const QString& fallback) const {
    // An oversize file gives the same answer as an empty one: the fallback.
    return ini::find_value(read_lines().value_or(QStringList()), section, key).value_or(fallback);
}

QStringList IniSettingsStore::keys(const QString& section) const {
    return ini::section_keys(read_lines().value_or(QStringList()), section);
}

bool IniSettingsStore::put(const QString& section, const QString& key, const QString& value) {
    // Values are stored without escapes, so anything that would split the line or end a header or
    // key early is refused; a key "a=b" would read back as key "a".
    if (section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) ||
        section.contains(QLatin1Char('\n')) || key.contains(QLatin1Char('\n')) ||
        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return false;
    // The folder is made before the lock, because the lock file lives in it.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const WriteLock lock(m_path);
    if (!lock.held())
        return false;
    // A file too large to be ours is not replaced by the little of it we would write.
    const std::optional<QStringList> lines = read_lines();
    if (!lines)
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(ini::bytes_of(ini::with_value(*lines, section, key, value)));
    // commit puts the new file in place only when all was written; otherwise the old file stays
    // and false is returned.
    return file.commit();
}

} // namespace zr
