/*
 * This class reads and writes the profile files "settings.<number>" and "general.inf" in the
 * program directory through DosFs. Every read goes through read_exact, which reads a file only
 * when a directory entry matches its name exactly. A failed read falls back to empty bytes for a
 * profile, or to the given base for "general.inf". save_profile writes the profile first and then
 * "general.inf" with the raised counter.
 */
#include "profile_files.h"

#include "common/data_file_head.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"

namespace zr {

namespace {

// The file's lines up to the size limit when a file of exactly this name exists. Reading would
// also take one that differs only in case, which the next write would then not replace.
Result<QByteArray> read_exact(const DosFs& fs, const QString& path) {
    // Hidden and system files are included in the listing so that they are found as well.
    const Result<QList<DirEntry>> found = fs.enumerate(path, attr::hidden | attr::system);
    // The name is everything after the last backslash; a path without one yields the whole path.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    // A listing that fails passes its error on unchanged.
    if (!found)
        return found.error();
    // The comparison is case-sensitive, so "Settings.1" does not satisfy a lookup of "settings.1".
    for (const DirEntry& entry : *found)
        if (entry.name == name)
            return read_data_file_head(fs, path, ProfileFiles::max_file_size);
    return ErrorCode::file_not_found;
}

} // namespace

ProfileFiles::ProfileFiles(DosFs& fs, QString program_dir)
    : m_fs(fs), m_dir(std::move(program_dir)) {}

QString ProfileFiles::profile_file(const QString& profile_number) const {
    // The program directory ends in "\", so this is a plain join: profile "0" gives
    // "<dir>settings.0".
    return m_dir + QStringLiteral("settings.") + profile_number;
}

QString ProfileFiles::general_file() const {
    return m_dir + QStringLiteral("general.inf");
}

bool ProfileFiles::profile_is_new(const QString& profile_number) const {
    // A missing or unreadable file becomes empty bytes, which count as a new profile.
    return is_new_profile(read_exact(m_fs, profile_file(profile_number)).value_or(QByteArray()));
}

ProfileSettings ProfileFiles::read_profile(const QString& profile_number,
                                           QSizeF screen_twips) const {
    const Result<QByteArray> content = read_exact(m_fs, profile_file(profile_number));
    return read_profile_settings(content.value_or(QByteArray()), screen_twips);
}

GeneralSettings ProfileFiles::read_general(const GeneralSettings& base) const {
    const Result<QByteArray> content = read_exact(m_fs, general_file());
    if (!content)
        return base;
    return read_general_settings(*content, base);
}

Status ProfileFiles::save_general_settings(const GeneralSettings& general) {
    return m_fs.write_file_atomic(general_file(), general_settings_bytes(general));
}

Status ProfileFiles::save_profile(const QString& profile_number, const ProfileSettings& profile,
                                  GeneralSettings& general) {
    const Status written =
        m_fs.write_file_atomic(profile_file(profile_number), profile_file_bytes(profile));
    // The counter is raised and "general.inf" written even when the profile write failed.
    general.run_counter = next_run_counter(general.run_counter);
    const Status general_written = save_general_settings(general);
    // A failed profile write takes precedence in the result; otherwise the status of "general.inf"
    // is returned.
    return written ? general_written : written;
}

} // namespace zr
