/*
 * Tests HelpSources, which turns the index and RTF sources under data/help into the help file, and
 * checks the built file against them. read_index parses "number | file | title" lines, where "#"
 * lines are comments and "--" starts the second section. encode writes titles plainly and topic
 * headers and bodies raised by one byte. The build test reads the staged Zonderel.hlp through
 * HelpFile and compares every topic with its source. The refusal table lists inputs that
 * read_index or encode must reject with an error message.
 */
#include "helpviewer/help_file.h"
#include "helpviewer/help_sources.h"

#include "common/rich_text_reader.h"
#include "common/windows1252.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zr {

namespace {

QByteArray read_host_file(const QString& path) {
    QFile file(path);
    // ADD_FAILURE records the failure but goes on, so an unreadable file yields empty bytes
    // instead of stopping the test.
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

// ZR_SOURCE_DIR comes from the build and is joined to the literal at compile time.
const QString source_dir = QStringLiteral(ZR_SOURCE_DIR "/data/help");

QList<HelpSourceTopic> source_index() {
    QString error;
    const auto topics = HelpSources::read_index(
        QString::fromUtf8(read_host_file(source_dir + "/index.txt")), &error);
    // If parsing fails, the error is reported and an empty list is returned, which the callers
    // then reject.
    EXPECT_TRUE(topics) << error.toStdString();
    return topics.value_or(QList<HelpSourceTopic>{});
}

// Runs both steps; error holds the message of whichever one failed.
std::optional<QByteArray> encoded(const QString& index, const QList<QString>& bodies,
                                  QString* error) {
    const auto topics = HelpSources::read_index(index, error);
    if (!topics)
        return std::nullopt;
    return HelpSources::encode(*topics, bodies, error);
}

} // namespace

// The staged help file, read back with the viewer's reader, gives the sources again.
TEST(HelpFileBuild, DecodesBackToItsSources) {
    const HelpFile file(read_host_file(QStringLiteral(ZR_PROGRAM_DIR_BUILT "/Zonderel.hlp")));
    const QList<HelpSourceTopic> topics = source_index();
    ASSERT_FALSE(topics.isEmpty());

    QList<HelpTopicEntry> expected_list;
    for (int section = 1; section <= 2; ++section)
        for (const HelpSourceTopic& topic : topics)
            if (topic.section == section)
                expected_list.append(
                    {topic.title,
                     section == 1 && topic.title == "Copyright-Informationen" ? "Notiz" : "Buch"});
    EXPECT_EQ(file.topic_list(), expected_list);

    for (const HelpSourceTopic& topic : topics) {
        SCOPED_TRACE(topic.file.toStdString());
        EXPECT_EQ(file.topic_number_of(topic.title), topic.number);
        const std::optional<HelpTopicBody> body = file.topic(topic.number);
        ASSERT_TRUE(body);
        ASSERT_TRUE(body->complete);
        const QString source = QString::fromUtf8(read_host_file(source_dir + "/" + topic.file));
        // Each body must equal its source split into lines, joined by CRLF with a final CRLF, and
        // encoded as Windows-1252.
        EXPECT_EQ(body->lines,
                  encode_windows1252(HelpSources::lines_of(source).join("\r\n") + "\r\n"));
        // Every topic is RTF and opens with its own title.
        EXPECT_TRUE(RichTextReader::is_rtf(body->lines));
        const RichText text = RichTextReader::read(body->lines);
        ASSERT_FALSE(text.paragraphs.isEmpty());
        // section('\n', 0, 0) keeps the text up to the first line break, that is, the first
        // paragraph.
        EXPECT_EQ(text.plain_text().section('\n', 0, 0), topic.title);
    }
}

TEST(HelpFileBuild, HoldsTheTopicsTheProgramsAskFor) {
    QStringList numbers;
    QStringList titles;
    for (const HelpSourceTopic& topic : source_index()) {
        numbers << topic.number;
        titles << topic.title;
    }
    // These are the topic numbers the programs request.
    for (const char* number : {"03", "14", "16"})
        EXPECT_TRUE(numbers.contains(number)) << number;
    EXPECT_TRUE(titles.contains("Copyright-Informationen"));
}

TEST(HelpSources, EncodesTitlesPlainAndBodiesShifted) {
    QString error;
    const auto file = encoded("# Kommentar\n03 | a.rtf | Übersicht\n--\n16 | b.rtf | Upload\n",
                              {"{\\rtf1 a}\n", "{\\rtf1\r\nb}"}, &error);
    ASSERT_TRUE(file) << error.toStdString();
    // "Übersicht" is written plainly, with Ü as the byte 0xDC. Topic 03's header becomes "14" and
    // its body becomes "|]sug2!b~", since each byte is raised by one. The body's trailing "\n"
    // adds no empty line. The second body's "\r\n" splits it into two stored lines.
    EXPECT_EQ(*file, "\xdc"
                     "bersicht\r\n03\r\n\r\n#e\r\nUpload\r\n16\r\n\r\n#e\r\n"
                     "14\r\n|]sug2!b~\r\n#e\r\n"
                     "27\r\n|]sug2\r\nc~\r\n#e\r\n");
}

TEST(HelpSources, RefusesWhatTheHelpFileCannotHold) {
    const struct {
        const char* name;
        QString index;
        QString body;
    } cases[] = {
        {"a one-character number", "3 | a.rtf | A", "x"},
        {"a three-character number", "003 | a.rtf | A", "x"},
        {"the end mark as a title", "03 | a.rtf | #e", "x"},
        {"a missing field", "03 | A", "x"},
        {"a number twice", "03 | a.rtf | A\n03 | b.rtf | B", "x"},
        {"a third section", "03 | a.rtf | A\n--\n--", "x"},
        {"a body line that reads as the end mark", "03 | a.rtf | A", "\"d"},
        {"a character that cannot be shifted", "03 | a.rtf | A", QString::fromUtf8("ÿ")},
        {"a character outside the code page", "03 | a.rtf | A", QString::fromUtf8("→")},
        {"a title outside the code page", "03 | a.rtf | →", "x"},
    };
    for (const auto& c : cases) {
        QString error;
        const auto topics = HelpSources::read_index(c.index, &error);
        // One body per parsed topic, all with the case's text; there are none when the index
        // itself is refused.
        const QList<QString> bodies(topics ? topics->size() : 0, c.body);
        // Either step must fail, and whichever failed must leave a message.
        EXPECT_FALSE(topics && HelpSources::encode(*topics, bodies, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

} // namespace zr
