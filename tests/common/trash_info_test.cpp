/*
 * Checks TrashInfo's pure helpers: the text of a trash information file, the choice of a unique
 * trash name that fits within a byte limit, and how one folder's entry in the directory size cache
 * is replaced.
 */
#include "common/trash_info.h"

#include <gtest/gtest.h>

namespace zr {

TEST(TrashInfoTest, InformationFileHoldsTheEncodedPathAndTheLocalTime) {
    const QDateTime at(QDate(2026, 3, 4), QTime(9, 5, 7));
    // The space, the two UTF-8 bytes of Ä, and '%', '#', '+' are percent-encoded; '~', '_' and '.'
    // stay; the date is local time with seconds and no zone.
    EXPECT_EQ(TrashInfo::info_text(QString::fromUtf8("/tmp/a b/Ä%#+~_.txt").toUtf8(), at),
              "[Trash Info]\nPath=/tmp/a%20b/%C3%84%25%23%2B~_.txt\n"
              "DeletionDate=2026-03-04T09:05:07\n");
    // A relative path is written as it is.
    EXPECT_EQ(TrashInfo::info_text("Sub/x", at),
              "[Trash Info]\nPath=Sub/x\nDeletionDate=2026-03-04T09:05:07\n");
}

TEST(TrashInfoTest, NamesAreMadeUniqueAndFitBesideTheirInformationFile) {
    const struct {
        QString name;
        int attempt;
        QString expected;
    } cases[] = {
        {"a.txt", 1, "a.txt"},
        {"a.txt", 2, "a_2.txt"},
        {"x.tar.gz", 3, "x.tar_3.gz"},
        {".bashrc", 2, ".bashrc_2"},
        {"Ordner", 12, "Ordner_12"},
        {QString(251, u'n') + ".txt", 1, QString(241, u'n') + ".txt"},
        {QString(251, u'n') + ".txt", 2, QString(239, u'n') + "_2.txt"},
        {"a." + QString(100, u'e'), 2, "a." + QString(100, u'e') + "_2"},
    };
    // The first attempt keeps the name; later ones put "_N" before the last extension, and a
    // leading dot does not start an extension. A 255-character name is cut to 245 bytes, for
    // example 241 n plus ".txt", or 239 n plus "_2.txt".
    for (const auto& c : cases)
        EXPECT_EQ(TrashInfo::trash_name(c.name, c.attempt), c.expected) << c.name.size();
    // A file system with shorter names.
    EXPECT_EQ(TrashInfo::trash_name("Jahresbericht.txt", 2, 12), "Jahres_2.txt");
    // When even the cut stem cannot keep the extension, the name is cut to 12 characters and the
    // extension is lost.
    EXPECT_EQ(TrashInfo::trash_name("Jahresbericht.backup", 1, 12), "Jahresberich");
    // Shortened at a character boundary: 122 two-byte letters fill 244 of the 245 bytes.
    const QString umlauts = QString(127, QChar(0xE4)) + u'x';
    ASSERT_EQ(umlauts.toUtf8().size(), 255);
    // 127 ä take 254 bytes and 'x' one more; a 123rd ä would need 246 bytes, so only 122 remain.
    EXPECT_EQ(TrashInfo::trash_name(umlauts, 1), QString(122, QChar(0xE4)));
    EXPECT_EQ(TrashInfo::trash_name(umlauts, 2).toUtf8().size(), 244);
}

TEST(TrashInfoTest, FolderSizeCacheKeepsOtherFoldersAndReplacesItsOwnLine) {
    const QByteArray cache = "4096 100 Alt\n8192 200 Ordner%20A\nkaputt\n";
    // The malformed line is dropped, the other folder's line is kept, and the line for "Ordner A",
    // whose name is percent-encoded, gets the new size and time.
    EXPECT_EQ(TrashInfo::with_directory_size(cache, "Ordner A", 12288, 1773480600),
              "4096 100 Alt\n12288 1773480600 Ordner%20A\n");
    EXPECT_EQ(TrashInfo::with_directory_size({}, "Neu", 4096, 5), "4096 5 Neu\n");
}

} // namespace zr
