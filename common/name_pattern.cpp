/*
 * Matches file names against a list of DOS wildcards separated by semicolons. The constructor
 * trims each part and keeps the non-empty ones, falling back to "*.*" when none is left. When
 * every alternative is plain ASCII, it also keeps lower-case byte copies of them. matches hands
 * each alternative to dos_wildcard_match. matches_host_name runs the byte copies over ASCII names
 * and passes every other name to matches as a QString.
 */
#include "name_pattern.h"

#include "common/dos_wildcard.h"

namespace zr {

namespace {

// Folds only A to Z, so bytes from 0x80 up pass through unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool is_plain_ascii(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// "*" and "?" over ASCII, the pattern already in lower case.
bool glob_match(const char* pattern, std::size_t pattern_size, const char* name,
                std::size_t name_size) {
    // On a mismatch the search goes back only to the last star, which then takes one more name
    // character before matching resumes after it. Example: "a*c" against "abc": "a" matches, the
    // star records n=1, "c" fails against "b", so star_name becomes 2 and "c" then matches "c".
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = 0;
    std::size_t star_name = 0;
    bool have_star = false;
    while (n < name_size) {
        if (p < pattern_size && pattern[p] == '*') {
            star = p++;
            star_name = n;
            have_star = true;
        } else if (p < pattern_size && (pattern[p] == '?' || pattern[p] == lower(name[n]))) {
            ++p;
            ++n;
        } else if (have_star) {
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest of the name, so "ab*" matches "ab".
    while (p < pattern_size && pattern[p] == '*')
        ++p;
    return p == pattern_size;
}

bool ascii_match(const QByteArray& pattern, const char* name, std::size_t length) {
    const auto size = static_cast<std::size_t>(pattern.size());
    if (glob_match(pattern.constData(), size, name, length))
        return true;
    // Only names without a dot go on to the empty-extension rule below.
    for (std::size_t i = 0; i < length; ++i)
        if (name[i] == '.')
            return false;
    // A name without a dot has an empty extension, which ".*" and a trailing "." both match.
    if (pattern.endsWith(".*"))
        return glob_match(pattern.constData(), size - 2, name, length);
    if (pattern.endsWith('.'))
        return glob_match(pattern.constData(), size - 1, name, length);
    return false;
}

} // namespace

NamePattern::NamePattern(const QString& text) {
    for (const QString& part : text.split(u';')) {
        const QString alternative = part.trimmed();
        if (!alternative.isEmpty())
            m_alternatives << alternative;
    }
    // A text that is blank or holds only semicolons becomes "*.*".
    if (m_alternatives.isEmpty())
        m_alternatives << QStringLiteral("*.*");
    for (const QString& alternative : m_alternatives) {
        const QByteArray bytes = alternative.toUtf8();
        // A single non-ASCII alternative empties the byte list, so that every host name takes the
        // QString path.
        if (!is_plain_ascii(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
            m_ascii.clear();
            break;
        }
        m_ascii << bytes.toLower();
    }
}

bool NamePattern::matches(const QString& name) const {
    for (const QString& alternative : m_alternatives)
        if (dos_wildcard_match(alternative, name))
            return true;
    return false;
}

bool NamePattern::matches_host_name(const char* name, std::size_t length) const {
    // Outside ASCII, case folding may join characters the bytes keep apart (the Kelvin sign
    // and "k"), so such names take the full rule.
    if (m_ascii.isEmpty() || !is_plain_ascii(name, length))
        return matches(QString::fromUtf8(name, static_cast<qsizetype>(length)));
    for (const QByteArray& alternative : m_ascii)
        if (ascii_match(alternative, name, length))
            return true;
    return false;
}

} // namespace zr
