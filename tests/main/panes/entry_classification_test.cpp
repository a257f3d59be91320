/*
 * Checks how a file name becomes a type description and an image key. Registered types are tried
 * first, then a built-in table of extensions, with "unbekannt" and "Datei" when nothing matches.
 * One parameter table runs classify_entry and EntryClassifier over the same cases. A second test
 * requires the two to agree on names chosen to end alike, and the last test fills RegisteredTypes
 * up to its capacity.
 */
#include "main/panes/entry_classification.h"
#include "main/panes/registered_types.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// One table row: the file name, the registered types added before classifying, and the expected
// description and image key.
struct ClassCase {
    const char* name;
    QList<RegisteredType> types;
    const char* description; // UTF-8
    const char* image_key;
};

// Lets gtest print a row by its name and type count instead of as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.name << " with " << c.types.size() << " types";
}

class ClassifyEntry : public ::testing::TestWithParam<ClassCase> {};

// An empty type list, so the built-in table alone decides.
const QList<RegisteredType> none;

} // namespace

TEST_P(ClassifyEntry, GivesDescriptionAndImageKey) {
    const ClassCase& c = GetParam();
    RegisteredTypes types;
    for (const RegisteredType& type : c.types)
        ASSERT_TRUE(types.append(type));
    const EntryClassification got = classify_entry(QString::fromUtf8(c.name), types);
    EXPECT_EQ(got.description, QString::fromUtf8(c.description));
    EXPECT_EQ(got.image_key, QString::fromUtf8(c.image_key));
    // The classifier is asked twice for the same name, so a second answer that differs from the
    // first, or from classify_entry, fails the row.
    EntryClassifier classifier(types);
    EXPECT_EQ(classifier.classify(QString::fromUtf8(c.name)), got);
    EXPECT_EQ(classifier.classify(QString::fromUtf8(c.name)), got);
}

TEST(EntryClassifier, AnswersAsClassifyEntryForNamesThatEndAlike) {
    RegisteredTypes types;
    // The types overlap on purpose: a dotless "txt", a two-part extension, and ".TXT" after "txt".
    // Names that end alike therefore probe how suffixes are matched.
    for (const RegisteredType& type :
         {RegisteredType{".e01", "Eins", "i15"}, RegisteredType{"txt", "Text ohne Punkt", ""},
          RegisteredType{"lange.endung", "Lang", "i16"}, RegisteredType{".TXT", "Nie", "i17"}})
        ASSERT_TRUE(types.append(type));
    EntryClassifier classifier(types);
    for (const char* name :
         {"a.e01",          "b.E01",        "e01",         ".e01",   "x.txt",
          "y.TXT",          "atxt",         "txt",         "xt",     "t",
          "a.jpeg",         "b.JPEG",       "jpeg",        "c.html", "ml",
          "z.lange.endung", "lange.endung", "ange.endung", "a.e01",  "datei1.e01",
          "datei2.e01",     "\xc3\xa4.txt", "noext",       ""})
        EXPECT_EQ(classifier.classify(QString::fromUtf8(name)),
                  classify_entry(QString::fromUtf8(name), types))
            << name;
}

// These rows show the following. Extensions match regardless of case (BRIEF.DOC). A registered
// type with an empty image key keeps the built-in key or falls back to Datei. A dotless extension
// matches any name ending in it (dataatxt), and an empty extension matches every name. .mp3 wins
// over a catch-all listed after it. Registered types that do not match leave the built-in result.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassifyEntry,
    ::testing::Values(
        ClassCase{"AUTOEXEC.BAT", none, "Stapelverarbeitungsdatei", "app"},
        ClassCase{"command.com", none, "DOS-Anwendung", "app"},
        ClassCase{"zrmain.exe", none, "Anwendung", "app"},
        ClassCase{"dos.pif", none, "PIF-Datei", "app"},
        ClassCase{"bild.bmp", none, "Windows Bitmap", "bmp"},
        ClassCase{"logo.rle", none, "RLE-Datei", "bmp"}, ClassCase{"a.dib", none, "Bitmap", "bmp"},
        ClassCase{"anim.GIF", none, "GIF-Datei", "bmp"},
        ClassCase{"foto.jpg", none, "JPEG-Datei", "bmp"},
        ClassCase{"x.jpeg", none, "JPEG-Datei", "bmp"},
        ClassCase{"brief.txt", none, "Textdatei", "txt"},
        ClassCase{"film.avi", none, "Windows Video-Datei", "wav"},
        ClassCase{"ton.wav", none, "Waveaudio-Datei", "wav"},
        ClassCase{"index.htm", none, "HTML-Datei", "htm"},
        ClassCase{"report.HTML", none, "HTML-Datei", "htm"},
        ClassCase{"doku.rtf", none, "Richtext-Dokument", "txt"},
        ClassCase{"liesmich", none, "unbekannt", "Datei"},
        ClassCase{"archiv.zip", none, "unbekannt", "Datei"},
        ClassCase{"bat", none, "unbekannt", "Datei"},
        ClassCase{"x.jpegx", none, "unbekannt", "Datei"},
        ClassCase{
            "brief.doc", {{".doc", "Word-Dokument", "auto_word"}}, "Word-Dokument", "auto_word"},
        ClassCase{
            "BRIEF.DOC", {{".doc", "Word-Dokument", "auto_word"}}, "Word-Dokument", "auto_word"},
        ClassCase{"brief.txt", {{".txt", "Notiz", ""}}, "Notiz", "txt"},
        ClassCase{"brief.txt", {{".txt", "Notiz", "i20"}}, "Notiz", "i20"},
        ClassCase{"dataatxt", {{"txt", "Ohne Punkt", "i15"}}, "Ohne Punkt", "i15"},
        ClassCase{"brief.txt", {{"", "Alles", "Favoriten"}}, "Alles", "Favoriten"},
        ClassCase{"liesmich", {{"", "Alles", ""}}, "Alles", "Datei"},
        ClassCase{"lied.mp3",
                  {{".wav", "Klang", "wav"}, {".mp3", "MP3-Datei", "mp3"}, {"", "Rest", "i55"}},
                  "MP3-Datei",
                  "mp3"},
        ClassCase{"a.xyz", {{".doc", "Word-Dokument", "auto_word"}}, "unbekannt", "Datei"},
        ClassCase{"c", {{".doc", "Word-Dokument", "auto_word"}}, "unbekannt", "Datei"}));

TEST(RegisteredTypes, TakesAtMostTheTableCapacity) {
    RegisteredTypes types;
    for (qsizetype i = 0; i < RegisteredTypes::capacity; ++i)
        ASSERT_TRUE(types.append({QStringLiteral(".e%1").arg(i), QString::number(i), {}}));
    // Once capacity entries are in, append refuses the next one, the size stays at capacity, and
    // the refused extension matches nothing.
    EXPECT_FALSE(types.append({QStringLiteral(".spaet"), QStringLiteral("spaet"), {}}));
    EXPECT_EQ(types.size(), RegisteredTypes::capacity);
    EXPECT_EQ(types.match(QStringLiteral("a.spaet")), nullptr);
}

} // namespace zr
