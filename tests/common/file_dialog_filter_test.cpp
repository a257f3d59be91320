/*
 * Checks the conversion of a pipe-separated "name|patterns" dialog filter into Qt name filters and
 * default suffixes. In the filter, "*.*" becomes "*" and ";" becomes a space.
 */
#include "common/file_dialog_filter.h"

#include <gtest/gtest.h>

#include <utility>

namespace zr {

TEST(FileDialogFilter, TurnsTheSystemsFilterIntoQtNameFilters) {
    EXPECT_EQ(
        qt_name_filters(QStringLiteral("Textdateien|*.txt|Alle Dateien|*.*")),
        (QStringList{QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*)")}));
    EXPECT_EQ(qt_name_filters(QStringLiteral("Bilder|*.bmp;*.ico")),
              QStringList{QStringLiteral("Bilder (*.bmp *.ico)")});
    EXPECT_TRUE(qt_name_filters(QString()).isEmpty());
}

TEST(FileDialogFilter, TakesTheDefaultSuffixWithoutItsWildcard) {
    // Only the first extension in a ";" list counts, and any leading "*." or "." is removed. "*.*"
    // names no extension, so like an empty string it yields an empty suffix.
    const std::pair<const char*, const char*> cases[] = {
        {"*.zip", "zip"}, {"txt", "txt"}, {".rtf", "rtf"},
        {"*.exe;*.com;*.pif;*.lnk", "exe"}, {"*.*", ""}, {"", ""},
    };
    for (const auto& [extension, suffix] : cases)
        EXPECT_EQ(qt_default_suffix(QString::fromLatin1(extension)), QString::fromLatin1(suffix))
            << extension;
}

} // namespace zr
