#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zr {

class DosFs;

// The web-type files of a profile: "*.ft" + profile number in the program directory, each
// with an extension without the dot on line 1 and a program on line 2. Made outside the
// system; only read here.
class WebTypeFiles {
public:
    // Larger files are no web-type files and are passed over.
    static constexpr qint64 max_file_size = 64 * 1024;

    struct Lines {
        QString extension;
        QString program; // empty when the file has no second line
    };

    // program_dir ends in "\".
    WebTypeFiles(const DosFs& fs, QString program_dir, QString profile_number);

    // The program of the first file, in directory order, whose extension is "htm" or "html"
    // in any case; empty when no file is. An empty text when that file names no program.
    std::optional<QString> html_program() const;

    // Lines 1 and 2 of a file's bytes; missing lines read as empty.
    static Lines parse(const QByteArray& bytes);

private:
    QString pattern() const;

    const DosFs& m_fs;
    QString m_program_dir;
    QString m_profile_number;
};

} // namespace zr
