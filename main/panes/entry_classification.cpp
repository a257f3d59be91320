/*
 * Works out the "Typ" text and image key of a file entry from the end of its name. A fixed table
 * of built-in extensions is checked first, and the registered types can then override the result.
 * EntryClassifier caches the answers by name tail, so one listing classifies each distinct ending
 * only once.
 */
#include "entry_classification.h"

#include "registered_types.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zr {

namespace {

struct BuiltinType {
    const char* extension;
    const char* image_key;
    const char* description; // UTF-8
};

// Checked in this order, and the first extension that ends the name wins; ".jpg" does not end
// "bild.jpeg", so both spellings need a row.
constexpr std::array<BuiltinType, 16> builtin_types{{
    {".bat", "app", "Stapelverarbeitungsdatei"},
    {".com", "app", "DOS-Anwendung"},
    {".exe", "app", "Anwendung"},
    {".pif", "app", "PIF-Datei"},
    {".bmp", "bmp", "Windows Bitmap"},
    {".rle", "bmp", "RLE-Datei"},
    {".dib", "bmp", "Bitmap"},
    {".gif", "bmp", "GIF-Datei"},
    {".jpg", "bmp", "JPEG-Datei"},
    {".jpeg", "bmp", "JPEG-Datei"},
    {".txt", "txt", "Textdatei"},
    {".avi", "wav", "Windows Video-Datei"},
    {".wav", "wav", "Waveaudio-Datei"},
    {".htm", "htm", "HTML-Datei"},
    {".html", "htm", "HTML-Datei"},
    {".rtf", "txt", "Richtext-Dokument"},
}};

} // namespace

EntryClassification builtin_classification(const QString& name) {
    for (const BuiltinType& type : builtin_types)
        if (name.endsWith(QLatin1String(type.extension), Qt::CaseInsensitive))
            return {QString::fromUtf8(type.description), QString::fromLatin1(type.image_key)};
    return {QStringLiteral("unbekannt"), QStringLiteral("Datei")};
}

EntryClassification classify_entry(const QString& name, const RegisteredTypes& types) {
    EntryClassification result = builtin_classification(name);
    if (const RegisteredType* type = types.match(name)) {
        result.description = type->description;
        // A registered type with an empty icon key keeps the built-in picture, for example "app"
        // for ".exe".
        if (!type->icon_key.isEmpty())
            result.image_key = type->icon_key;
    }
    return result;
}

// The tail length is the longest extension of either table, built-in or registered; the built-in
// table alone gives 5, from ".jpeg" and ".html".
EntryClassifier::EntryClassifier(const RegisteredTypes& types) : m_types(types) {
    qsizetype longest = 0;
    for (const BuiltinType& type : builtin_types)
        longest = std::max(longest, qsizetype(std::strlen(type.extension)));
    for (const RegisteredType& type : types.types())
        longest = std::max(longest, type.extension.size());
    m_tail_length = longest;
}

// With a tail length of 5, "brief.txt" and "lief.txt" share the key "f.txt", and "a.txt" is its
// own key. The cache is case-sensitive, so "A.TXT" gets a separate entry that holds the same
// answer. The returned reference stays valid until the classifier is destroyed, because
// unordered_map elements do not move on rehash.
const EntryClassification& EntryClassifier::classify(const QString& name) {
    // A shorter name is its own tail, so equal tails mean equal answers.
    const qsizetype length = std::min(m_tail_length, name.size());
    const std::u16string_view tail(reinterpret_cast<const char16_t*>(name.constData()) +
                                       name.size() - length,
                                   std::size_t(length));
    // The transparent hash and std::equal_to<> let the lookup take the view without building a
    // std::u16string. A string is built only when a new tail is stored.
    const auto found = m_by_tail.find(tail);
    if (found != m_by_tail.end())
        return found->second;
    return m_by_tail.emplace(std::u16string(tail), classify_entry(name, m_types)).first->second;
}

} // namespace zr
