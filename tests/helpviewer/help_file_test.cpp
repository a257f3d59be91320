/*
 * Tests HelpFile, the reader of the help file format. The file holds two list sections of title
 * and number line pairs, each closed by "#e". Topics follow, with header and body lines stored
 * with every byte raised by one, and each topic is closed by an unshifted "#e". The cases cover
 * the topic list with its pictures, finding a topic by number or title, and lowering bodies back
 * into CRLF lines. They also cover the three line-end styles, header decoding, and random,
 * truncated or oversized input, which must still give bounded answers.
 */
#include "helpviewer/help_file.h"

#include "common/windows1252.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Raises every byte by one, the way topic headers and bodies are stored.
QByteArray up(const QByteArray& text) {
    return shift_bytes(text, 1);
}

// Every line gets CRLF, the last one included.
QByteArray lines(std::initializer_list<QByteArray> list) {
    QByteArray bytes;
    for (const QByteArray& line : list)
        bytes += line + "\r\n";
    return bytes;
}

// Two list sections, then three topics; topic 14's header carries other characters between
// its first and last one.
QByteArray sample_file() {
    // "Ende" has no number line before its section's "#e", and the listing test shows that it is
    // not listed. Topic 14's header is the raised "1", unshifted filler, then the raised "4".
    return lines({"Das Hauptfenster",
                  "03",
                  "Copyright-Informationen",
                  "90",
                  "",
                  "#e",
                  "Dateien suchen",
                  "14",
                  "Tastatur",
                  "22",
                  "Ende",
                  "#e",
                  up("03"),
                  up("{\\rtf1 Hauptfenster\\par"),
                  up("}"),
                  "#e",
                  up("1") + "beliebig" + up("4"),
                  up("{\\rtf1 Suchen}"),
                  "#e",
                  up("90"),
                  up("{\\rtf1 \\'a9 Quorvane}"),
                  "#e"});
}

} // namespace

TEST(HelpFile, ListsBothSectionsInFileOrder) {
    const QList<HelpTopicEntry> expected = {{"Das Hauptfenster", "Buch"},
                                            {"Copyright-Informationen", "Notiz"},
                                            {"Dateien suchen", "Buch"},
                                            {"Tastatur", "Buch"}};
    EXPECT_EQ(HelpFile(sample_file()).topic_list(), expected);
}

TEST(HelpFile, CopyrightInformationInTheSecondSectionIsABook) {
    // The same title in the second section is a "Buch"; only in the first section does it become a
    // "Notiz".
    const HelpFile file(
        lines({"Hilfe", "01", "", "#e", "Copyright-Informationen", "90", "", "#e"}));
    const QList<HelpTopicEntry> expected = {{"Hilfe", "Buch"}, {"Copyright-Informationen", "Buch"}};
    EXPECT_EQ(file.topic_list(), expected);
}

TEST(HelpFile, UnshiftsTheBodyOfTheTopic) {
    const std::optional<HelpTopicBody> body = HelpFile(sample_file()).topic("03");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->complete);
    // The two stored body lines come back lowered and each ended by CRLF, and the end mark is not
    // part of the body.
    EXPECT_EQ(body->lines, "{\\rtf1 Hauptfenster\\par\r\n}\r\n");
}

TEST(HelpFile, AcceptsAHeaderWithOtherMiddleCharacters) {
    const std::optional<HelpTopicBody> body = HelpFile(sample_file()).topic("14");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->lines, "{\\rtf1 Suchen}\r\n");
}

TEST(HelpFile, UnshiftsCodePageBytes) {
    const std::optional<HelpTopicBody> body = HelpFile(sample_file()).topic("90");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->lines, "{\\rtf1 \\'a9 Quorvane}\r\n");
}

TEST(HelpFile, FindsNoTopicForOtherNumbers) {
    const HelpFile file(sample_file());
    // "22" is listed but has no topic. "3" and "003" do not match a two-character header, and
    // neither "#e" nor an empty string is a number.
    for (const char* number : {"22", "3", "003", "", "#e", "04"})
        EXPECT_FALSE(file.topic(QString::fromLatin1(number))) << number;
}

TEST(HelpFile, LooksUpTitlesThroughBothSections) {
    const HelpFile file(sample_file());
    EXPECT_EQ(file.topic_number_of("Das Hauptfenster"), "03");
    EXPECT_EQ(file.topic_number_of("Tastatur"), "22");
    EXPECT_FALSE(file.topic_number_of("Gibt es nicht"));
}

TEST(HelpFile, ATopicWithoutItsEndMarkIsIncomplete) {
    // The two sections are empty and the body never reaches "#e", so the body is still found but
    // marked incomplete.
    const HelpFile file(lines({"", "#e", "", "#e", up("07"), up("{\\rtf1 halb")}));
    const std::optional<HelpTopicBody> body = file.topic("07");
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->complete);
}

TEST(HelpFile, ReadsLinesEndedByCrLfCrOrLf) {
    // CR-only, LF-only and CRLF endings are mixed here. The body still comes back with CRLF.
    const HelpFile file("A\r01\n\r\n#e\n\n#e\r" + up("01") + "\n" + up("x") + "\r#e");
    ASSERT_EQ(file.topic_list().size(), 1);
    EXPECT_EQ(file.topic_list().front().title, "A");
    ASSERT_TRUE(file.topic("01"));
    EXPECT_EQ(file.topic("01")->lines, "x\r\n");
    EXPECT_TRUE(file.topic("01")->complete);
}

TEST(HelpFile, AHeaderSpellsItsFirstAndLastCharacterLowered) {
    EXPECT_EQ(HelpFile::header_number(up("03")), "03");
    EXPECT_EQ(HelpFile::header_number(up("1") + "xyz" + up("6")), "16");
    // A one-byte header is both first and last character, so its digit appears twice.
    EXPECT_EQ(HelpFile::header_number(up("7")), "77");
    EXPECT_FALSE(HelpFile::header_number(""));
    // Both an empty header and one whose first byte is zero give no number.
    EXPECT_FALSE(HelpFile::header_number(QByteArray("\0a", 2)));
}

// Whatever the bytes, the readers end and give sane answers.
TEST(HelpFile, SurvivesBadFiles) {
    QByteArray binary(4096, '\0');
    // A fixed seed makes the random bytes the same on every run.
    QRandomGenerator random(7);
    for (char& byte : binary)
        byte = static_cast<char>(random.bounded(256));
    const QByteArray long_line(1024 * 1024, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"binary", binary},
        {"truncated inside a topic", sample_file().left(sample_file().size() - 8)},
        {"without end marks", lines({"A", "01", "B", "02", up("01"), up("x")})},
        {"a 1 MB title", lines({long_line, "01", "", "#e", "", "#e", up("01"), "#e"})},
        {"a 1 MB body line", lines({"A", "01", "", "#e", "", "#e", up("01"), up(long_line)})},
        {"only end marks", lines({"#e", "#e", "#e", "#e"})},
        {"no line end at all", long_line},
    };
    // The only demands are that the readers return and that a complete body is empty or ends in
    // CRLF.
    for (const auto& c : cases) {
        const HelpFile file(c.bytes);
        const QList<HelpTopicEntry> list = file.topic_list();
        for (const HelpTopicEntry& entry : list)
            (void)file.topic_number_of(entry.title);
        for (const char* number : {"01", "03", "0", "012"}) {
            const std::optional<HelpTopicBody> body = file.topic(QString::fromLatin1(number));
            if (body && body->complete) {
                EXPECT_TRUE(body->lines.isEmpty() || body->lines.endsWith("\r\n")) << c.name;
            }
        }
    }
    // Without end marks the section reader takes pairs to the end of the file, so the raised topic
    // lines form a third pair.
    EXPECT_EQ(HelpFile(lines({"A", "01", "B", "02", up("01"), up("x")})).topic_list().size(), 3)
        << "pairs are read until the file ends";
    EXPECT_FALSE(HelpFile(lines({"A", "01", "", "#e", "", "#e", up("01"), up(long_line)}))
                     .topic("01")
                     ->complete);
}

} // namespace zr
