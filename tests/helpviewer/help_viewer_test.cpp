/*
 * Tests HelpViewer, which reads Zonderel.hlp from its program folder on the temporary drive and
 * hands out topic documents. It also writes each document it returns to ~suhelp.tmp in that
 * folder. The cases cover lowering a topic and writing the work file, lookup by title, cut-off or
 * unknown topics, a missing help file, a help file that is a named pipe, and a work file that
 * cannot be written.
 */
#include "helpviewer/help_viewer.h"

#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/windows1252.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

QByteArray up(const QByteArray& text) {
    return shift_bytes(text, 1);
}

class HelpViewerTest : public testing::Test {
protected:
    void SetUp() override { m_drives.make_folder("C:\\Zonderel"); }

    void write_help_file(const QByteArray& content) {
        m_drives.make_file("C:\\Zonderel\\Zonderel.hlp", content);
    }

    test::TempDrives m_drives{"C"};
    // The viewer is built before SetUp makes the folder and before any help file exists. Tests
    // write the file afterwards and the viewer still sees it, so it reads the file when asked, not
    // at construction.
    HelpViewer m_viewer{m_drives.fs(), "C:\\Zonderel\\"};
};

const QByteArray help_file = "Hauptfenster\r\n03\r\nSuchen\r\n14\r\n\r\n#e\r\n"
                             "Hochladen\r\n16\r\n\r\n#e\r\n" +
                             up("03") + "\r\n" + up("{\\rtf1 Fenster}") + "\r\n#e\r\n" + up("16") +
                             "\r\n" + up("{\\rtf1 FTP\\par") + "\r\n" + up("}") + "\r\n#e\r\n" +
                             up("14") + "\r\n" + up("{\\rtf1 ohne Ende");

} // namespace

TEST_F(HelpViewerTest, WritesTheUnshiftedTopicToTheWorkFile) {
    write_help_file(help_file);
    const std::optional<QByteArray> document = m_viewer.topic_document("16");
    ASSERT_TRUE(document);
    EXPECT_EQ(*document, "{\\rtf1 FTP\\par\r\n}\r\n");
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\~suhelp.tmp"), *document);
}

TEST_F(HelpViewerTest, ATitleLeadsToItsTopic) {
    write_help_file(help_file);
    EXPECT_EQ(m_viewer.topic_document_of_title("Hochladen"), "{\\rtf1 FTP\\par\r\n}\r\n");
    EXPECT_EQ(m_viewer.topic_document_of_title("Hauptfenster"), "{\\rtf1 Fenster}\r\n");
    EXPECT_FALSE(m_viewer.topic_document_of_title("Gibt es nicht"));
}

TEST_F(HelpViewerTest, ATopicCutOffAtTheEndIsNotShown) {
    write_help_file(help_file);
    // Unlike HelpFile, which returns an incomplete body flagged as such, the viewer gives nothing
    // for a cut-off topic.
    EXPECT_FALSE(m_viewer.topic_document("14"));
    EXPECT_FALSE(m_viewer.topic_document("99"));
}

TEST_F(HelpViewerTest, WithoutAHelpFileTheListIsEmpty) {
    EXPECT_TRUE(m_viewer.topic_list().isEmpty());
    EXPECT_FALSE(m_viewer.topic_document("03"));
    // When no topic is found, no work file is created.
    EXPECT_FALSE(m_drives.host_exists("C:\\Zonderel\\~suhelp.tmp"));
}

TEST_F(HelpViewerTest, AHelpFileThatIsAPipeIsNotWaitedFor) {
    // Reading a pipe with no writer would block. The answers must come back empty without waiting.
    m_drives.make_fifo("C:\\Zonderel\\Zonderel.hlp");
    EXPECT_TRUE(m_viewer.topic_list().isEmpty());
    EXPECT_FALSE(m_viewer.topic_document("03"));
}

TEST_F(HelpViewerTest, AWorkFileThatCannotBeWrittenStillShowsTheTopic) {
    write_help_file(help_file);
    // A folder in place of the work file makes writing it fail, yet the topic text is still
    // returned.
    m_drives.make_folder("C:\\Zonderel\\~suhelp.tmp");
    EXPECT_EQ(m_viewer.topic_document("03"), "{\\rtf1 Fenster}\r\n");
}

} // namespace zr
