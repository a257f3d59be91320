#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

namespace zr {

class RegisteredTypes;

// What the "Typ" column and the picture of a file entry show.
struct EntryClassification {
    QString description;
    QString image_key;

    bool operator==(const EntryClassification&) const = default;
};

// The built-in class of a file name by its last four characters (five for ".jpeg" and
// ".html"), without regard to case; "unbekannt" with "Datei" for any other name.
EntryClassification builtin_classification(const QString& name);
// The built-in class, overridden by the first registered type whose extension ends the name:
// its description always, its image key only when not empty.
EntryClassification classify_entry(const QString& name, const RegisteredTypes& types);

// classify_entry for the many names of one listing: names that end alike, in the characters
// any extension can look at, are classified once.
class EntryClassifier {
public:
    // The types must outlive the classifier.
    explicit EntryClassifier(const RegisteredTypes& types);
    const EntryClassification& classify(const QString& name);

private:
    const RegisteredTypes& m_types;
    qsizetype m_tail_length;
    struct TailHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view tail) const {
            return std::hash<std::u16string_view>()(tail);
        }
    };
    std::unordered_map<std::u16string, EntryClassification, TailHash, std::equal_to<>> m_by_tail;
};

} // namespace zr
