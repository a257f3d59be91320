/*
 * Swaps HOME for a fresh temporary folder and clears the drive-letters variable when constructed.
 * Both earlier values are saved, so the destructor can set each back, or unset it if it was not
 * set before.
 */
#include "temp_home.h"

#include "common/linux_dos_fs.h"

#include <QDir>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zr::test {

namespace {

// Returns nullopt only when the variable is unset, so put_back unsets it again rather than setting
// it to some value.
std::optional<QByteArray> saved(const char* name) {
    if (const char* value = getenv(name))
        return QByteArray(value);
    return std::nullopt;
}

void put_back(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        setenv(name, value->constData(), 1);
    else
        unsetenv(name);
}

} // namespace

TempHome::TempHome()
    : m_folder(QDir::tempPath() + QStringLiteral("/zr-home-XXXXXX")), m_saved_home(saved("HOME")),
      m_saved_letters(saved(LinuxDosFs::letters_variable)) {
    setenv("HOME", QFile::encodeName(m_folder.path()).constData(), 1);
    unsetenv(LinuxDosFs::letters_variable);
}

TempHome::~TempHome() {
    put_back("HOME", m_saved_home);
    put_back(LinuxDosFs::letters_variable, m_saved_letters);
}

// Returns an empty string when the current user id has no entry in the password database.
QString TempHome::user_name() {
    const passwd* entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

} // namespace zr::test
