/*
 * Keeps each registered type as its own small file in the program directory, named after the
 * type's description with the .flt suffix. Each method that takes a description builds its path
 * through file_path, which rejects an unacceptable description before any file access. All reads
 * and writes go through the DosFs it was given. Listing goes by the directory pattern, read checks
 * the file length against TypeFile's limit before loading, and writes replace a file atomically.
 */
#include "type_store.h"

#include "type_description.h"

#include "common/dos_fs.h"
#include "common/file_attributes.h"

namespace zr {

namespace {

const QString type_suffix = QStringLiteral(".flt");

// Drops the suffix length from the end: "Text.flt" gives "Text".
QString description_of(const QString& file_name) {
    return file_name.left(file_name.size() - type_suffix.size());
}

} // namespace

RegisteredTypes TypeStore::load_table() const {
    RegisteredTypes table;
    const Result<QList<DirEntry>> entries = m_fs.enumerate(pattern(), attr::normal);
    if (!entries)
        return table;
    // At most capacity entries are looked at; later files are never read.
    const qsizetype taken = std::min(entries->size(), RegisteredTypes::capacity);
    for (qsizetype i = 0; i < taken; ++i) {
        const DirEntry& entry = entries->at(i);
        // Skipped entries still count against the cap, since taken was fixed before the loop.
        if (entry.is_special || entry.size > TypeFile::max_file_size)
            continue;
        const Result<QByteArray> bytes = m_fs.read_file(m_program_dir + entry.name);
        if (!bytes)
            continue;
        const Result<TypeFile> file = TypeFile::parse(*bytes);
        // The description comes from the file name, not from the file's content.
        if (file)
            table.append({file->extension, description_of(entry.name), file->icon_key});
    }
    return table;
}

std::optional<TypeFile> TypeStore::first_match(const QString& name) const {
    for (const QString& description : descriptions()) {
        Result<TypeFile> type = read(description);
        // Each candidate is read afresh; the first readable match in listing order wins.
        if (type && name.endsWith(type->extension, Qt::CaseInsensitive))
            return std::move(type).value();
    }
    return std::nullopt;
}

QStringList TypeStore::descriptions() const {
    QStringList names;
    const Result<QList<DirEntry>> entries = m_fs.enumerate(pattern(), attr::normal);
    if (entries)
        for (const DirEntry& entry : *entries)
            names.append(description_of(entry.name));
    return names;
}

Result<TypeFile> TypeStore::read(const QString& description) const {
    const Result<QString> path = file_path(description);
    if (!path)
        return path.error();
    const Result<std::int64_t> length = m_fs.file_length(*path);
    if (!length)
        return length.error();
    // Checked before reading, so an oversized file is never loaded.
    if (*length > TypeFile::max_file_size)
        return ErrorCode::bad_file_format;
    const Result<QByteArray> bytes = m_fs.read_file(*path);
    if (!bytes)
        return bytes.error();
    return TypeFile::parse(*bytes);
}

Status TypeStore::register_type(const QString& extension, const QString& description,
                                const QString& program, const QString& icon_key) {
    const Result<QString> path = file_path(description);
    if (!path)
        return path.error();
    // Once written, the program always ends in a backslash.
    const TypeFile file{extension, TypeFile::stored_program(program), icon_key};
    return m_fs.write_file_atomic(*path, file.bytes());
}

Status TypeStore::set_icon(const QString& description, const QString& icon_key) {
    Result<TypeFile> file = read(description);
    if (!file)
        return file.error();
    file.value().icon_key = icon_key;
    // read already succeeded, so file_path accepts the same description here.
    return m_fs.write_file_atomic(*file_path(description), file->bytes());
}

Status TypeStore::remove(const QString& description) {
    const Result<QString> path = file_path(description);
    if (!path)
        return path.error();
    return m_fs.remove_file(*path);
}

Result<QString> TypeStore::file_path(const QString& description) const {
    if (!is_acceptable_type_description(description))
        return ErrorCode::bad_file_name;
    return m_program_dir + description + type_suffix;
}

QString TypeStore::pattern() const {
    return m_program_dir + QStringLiteral("*") + type_suffix;
}

} // namespace zr
