/*
 * Checks the text left_behind_message builds for entries that were not copied. An empty list gives
 * no text at all. Otherwise the text is a German count line whose noun and verb follow the number
 * and kind of entries, then a blank line, then one "path (reason)" line for each of at most five
 * entries, and finally an "und N weitere" line for the rest.
 */
#include "main/fileops/left_behind.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Builds count entries numbered from 1, all in the same folder and with the same reason, so the
// cases differ only in how many entries there are.
QList<LeftBehind> files(int count) {
    QList<LeftBehind> left;
    for (int i = 1; i <= count; ++i)
        left.append({QStringLiteral("C:\\Q\\Ordner\\datei%1.txt").arg(i),
                     QString::fromUtf8("Datenträger ist voll")});
    return left;
}

} // namespace

TEST(LeftBehindMessageTest, GivesTheCountAndNamesTheFirstFive) {
    // An empty list yields no message at all, not an empty text.
    EXPECT_FALSE(left_behind_message({}));
    struct Case {
        QList<LeftBehind> left;
        const char* text;
    };
    // Adds a folder entry, marked by a third field of true, to one file. This mix turns the noun
    // from Dateien into Einträge, as the last case expects.
    QList<LeftBehind> with_folder = files(1);
    with_folder.append({"C:\\Q\\Ordner\\Geheim", "Ordner nicht lesbar: Zugriff verweigert", true});
    // With 8 files, only datei1 to datei5 are named, and the remaining 8 - 5 = 3 are summed up in
    // the last line.
    const Case cases[] = {
        {files(1), "1 Datei wurde nicht kopiert:\n\n"
                   "C:\\Q\\Ordner\\datei1.txt (Datenträger ist voll)"},
        {files(5), "5 Dateien wurden nicht kopiert:\n\n"
                   "C:\\Q\\Ordner\\datei1.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei2.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei3.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei4.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei5.txt (Datenträger ist voll)"},
        {files(8), "8 Dateien wurden nicht kopiert:\n\n"
                   "C:\\Q\\Ordner\\datei1.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei2.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei3.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei4.txt (Datenträger ist voll)\n"
                   "C:\\Q\\Ordner\\datei5.txt (Datenträger ist voll)\n"
                   "und 3 weitere"},
        {with_folder, "2 Einträge wurden nicht kopiert:\n\n"
                      "C:\\Q\\Ordner\\datei1.txt (Datenträger ist voll)\n"
                      "C:\\Q\\Ordner\\Geheim (Ordner nicht lesbar: Zugriff verweigert)"},
    };
    // value_or turns a missing message into an empty string, so a wrong result fails the
    // comparison with readable text instead of throwing.
    for (const Case& c : cases)
        EXPECT_EQ(left_behind_message(c.left).value_or(QString()), QString::fromUtf8(c.text));
}

} // namespace zr
