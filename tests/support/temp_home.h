#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace zr::test {

// A fresh home folder in HOME for the life of the object; HOME is put back afterwards. Also
// clears the letters a drive layer of an earlier test handed on through the environment.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_folder.path(); }
    // The user's name, as drive C: of the default map shows it.
    static QString user_name();

private:
    QTemporaryDir m_folder;
    std::optional<QByteArray> m_saved_home;
    std::optional<QByteArray> m_saved_letters;
};

} // namespace zr::test
