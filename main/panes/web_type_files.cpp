/*
 * Finds the program registered for HTML files among a profile's web-type files. html_program lists
 * the files that match pattern and skips special entries and any file above max_file_size. It
 * reads each remaining file through the DOS file system and passes the bytes to parse. The first
 * file whose first line is an HTML extension wins, and a file that cannot be read is passed over
 * instead of ending the search.
 */
#include "web_type_files.h"

#include "common/data_file.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"

namespace zr {

namespace {

bool is_html_extension(const QString& extension) {
    const QString lower = extension.toLower();
    return lower == QLatin1String("htm") || lower == QLatin1String("html");
}

} // namespace

WebTypeFiles::WebTypeFiles(const DosFs& fs, QString program_dir, QString profile_number)
    : m_fs(fs), m_program_dir(std::move(program_dir)), m_profile_number(std::move(profile_number)) {
}

std::optional<QString> WebTypeFiles::html_program() const {
    // A failed enumeration counts as no files, so the result is then empty.
    const Result<QList<DirEntry>> entries = m_fs.enumerate(pattern(), attr::normal);
    for (const DirEntry& entry : entries.value_or({})) {
        if (entry.is_special || entry.size > max_file_size)
            continue;
        const Result<QByteArray> bytes = m_fs.read_file(m_program_dir + entry.name);
        if (!bytes)
            continue;
        const Lines lines = parse(*bytes);
        if (is_html_extension(lines.extension))
            return lines.program;
    }
    return std::nullopt;
}

WebTypeFiles::Lines WebTypeFiles::parse(const QByteArray& bytes) {
    DataFileReader reader(bytes);
    Lines lines;
    lines.extension = reader.next_line().value_or(QString());
    lines.program = reader.next_line().value_or(QString());
    return lines;
}

QString WebTypeFiles::pattern() const {
    // For profile number "2" this gives the program directory followed by "*.ft2".
    return m_program_dir + QStringLiteral("*.ft") + m_profile_number;
}

} // namespace zr
