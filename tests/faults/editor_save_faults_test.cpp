#include "main/editor/form58.h"

#include "tests/faults/readable_strings.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/support/fault_fs.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <memory>

namespace zr {

namespace {

QByteArray host_content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The editor's save onto a medium with an I/O error, or pulled during the save.
class EditorSaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(backing()));
        for (int line = 1; m_old.size() < 200 * 1024; ++line)
            m_old += "Zeile " + QByteArray::number(line) + " mit etwas Text\r\n";
        QFile old(backing() + "/brief.txt");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(m_old);
        old.close();
        m_fs = std::make_unique<test::FaultFs>(backing(), m_drives.root(u'E'));
        if (!m_fs->mounted())
            GTEST_SKIP() << m_fs->reason().toStdString();
        ASSERT_TRUE(m_drives.fs().change_drive(u'E'));
        ASSERT_TRUE(m_drives.fs().change_directory("E:\\"));
        m_editor = std::make_unique<Form58>(m_drives.fs(), m_desktop);
        m_editor->setWindowTitle(editor_caption_of("brief.txt"));
        m_editor->load_file("brief.txt");
        m_editor->Pfad->setText(m_drives.fs().current_directory());
        m_editor->Changes->setText("0");
        m_editor->show();
        m_editor->RichTextBox1->moveCursor(QTextCursor::Start);
        m_editor->RichTextBox1->insertPlainText("Neu: ");
    }
    void TearDown() override {
        m_editor.reset();
        if (m_drives.fs().change_drive(u'C'))
            (void)m_drives.fs().change_directory("C:\\");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString backing() const { return m_drives.base() + "/medium-E"; }
    // The failure message as the count-th message so far, and nothing lost.
    void expect_told(qsizetype count, const QString& reason) {
        ASSERT_EQ(m_desktop.messages().size(), count);
        EXPECT_EQ(m_desktop.messages().back().text,
                  "Die Datei E:\\brief.txt konnte nicht gespeichert werden.\n\n" + reason + ".");
        EXPECT_EQ(m_editor->Changes->text(), "1");
        EXPECT_TRUE(m_editor->RichTextBox1->toPlainText().startsWith("Neu: Zeile 1 "));
        EXPECT_EQ(host_content(backing() + "/brief.txt"), m_old);
    }

    test::TempDrives m_drives{"CE"};
    test::ScriptedDesktop m_desktop;
    std::unique_ptr<test::FaultFs> m_fs;
    std::unique_ptr<Form58> m_editor;
    QByteArray m_old;
};

} // namespace

TEST_F(EditorSaveFaultsTest, AWriteErrorKeepsTheOldFileAndTheTextUntilASaveGoesThrough) {
    const struct {
        void (test::FaultFs::*fault)(std::int64_t);
        const char* reason;
    } cases[] = {{&test::FaultFs::fail_writes_with_io_error, "Lese- oder Schreibfehler"},
                 {&test::FaultFs::fail_writes_with_disk_full, "Datenträger ist voll"}};
    qsizetype count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        (m_fs.get()->*c.fault)(100 * 1024);
        m_editor->item("datei_speichern")->trigger();
        expect_told(++count, QString::fromUtf8(c.reason));
        EXPECT_EQ(test::host_tree(backing()), QStringList{"brief.txt"}) << "no temporary file";
        m_fs->heal();
    }

    EXPECT_TRUE(m_editor->save());
    EXPECT_EQ(host_content(backing() + "/brief.txt"), "Neu: " + m_old);
    EXPECT_EQ(m_editor->Changes->text(), "0");
}

TEST_F(EditorSaveFaultsTest, AMediumPulledKeepsTheOldFileAndTheText) {
    m_fs->vanish_after(100 * 1024);
    m_editor->item("datei_speichern")->trigger();
    EXPECT_TRUE(m_fs->gone());
    expect_told(1, QString::fromUtf8("Datenträger nicht bereit"));
}

} // namespace zr
