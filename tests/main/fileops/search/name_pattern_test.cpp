/*
 * Checks that NamePattern, which matches raw host file names, agrees with the DOS wildcard matcher
 * that works on QStrings. Names go through UTF-8 bytes, as a host directory listing would give
 * them. One test compares every pattern against every name; another covers lists separated by
 * semicolons and blank patterns.
 */
#include "common/name_pattern.h"

#include "common/dos_wildcard.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Encodes the name as UTF-8 and passes its bytes with their length, so no terminating zero is
// relied on.
bool host_match(const NamePattern& pattern, const QString& name) {
    const QByteArray bytes = name.toUtf8();
    return pattern.matches_host_name(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

// Host names are matched by bytes where they can be; the result must be enumeration's.
TEST(NamePatternTest, MatchesHostNamesAsEnumerationDoes) {
    // 18 patterns against 20 names gives 360 pairs, including letters outside ASCII, mixed case,
    // several dots and names without any dot.
    const char* patterns[] = {"*.*",  "*",     "*.",      "*.txt", "A*.TXT", "datei?a",
                              "**??", "?",     "brief.*", "b*e*f", "*x*",    "ä*",
                              "k*",   "*.t?t", "STRASSE", "*.*.*", ".*",     "a.b."};
    const char* names[] = {"a.txt",   "A.TXT",       "brief",  "brief.txt", "datei1a",
                           "dateiXa", "x",           "xy",     ".profil",   "ärger",
                           "Ärger",   "\u212Aelvin", "kelvin", "a.b.c",     "t.txt",
                           "straße",  "STRASSE",     "b.e.f",  "mit blank", "a.b"};
    for (const char* pattern_text : patterns) {
        const NamePattern pattern(QString::fromUtf8(pattern_text));
        for (const char* name_text : names) {
            const QString name = QString::fromUtf8(name_text);
            // The QString matcher is the reference; any pair where the byte path differs fails and
            // is named.
            EXPECT_EQ(host_match(pattern, name),
                      dos_wildcard_match(QString::fromUtf8(pattern_text), name))
                << pattern_text << " against " << name_text;
        }
    }
}

TEST(NamePatternTest, SeveralPatternsAndABlankOne) {
    // Blanks after the semicolon are ignored, and BAK matches bak regardless of case.
    const NamePattern several(QStringLiteral("*.txt; *.BAK"));
    EXPECT_TRUE(host_match(several, QStringLiteral("a.txt")));
    EXPECT_TRUE(host_match(several, QStringLiteral("a.bak")));
    EXPECT_FALSE(host_match(several, QStringLiteral("a.doc")));
    // A blank pattern is the file list's "*.*".
    for (const char* blank : {"", "  ", ";"}) {
        // Empty, blank-only and lone-semicolon patterns all match, even a name without a dot.
        EXPECT_TRUE(host_match(NamePattern(QString::fromUtf8(blank)), QStringLiteral("ohne")));
        EXPECT_TRUE(host_match(NamePattern(QString::fromUtf8(blank)), QStringLiteral("a.b")));
    }
}

} // namespace zr
