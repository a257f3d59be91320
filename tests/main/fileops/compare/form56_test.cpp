/*
 * Tests the two-file comparison dialog. The fixture fills both path fields with C:\eins.txt and
 * C:\zwei.txt and writes the files' bytes through temporary drives. Each test then clicks Command3
 * to compare and reads the plain text of the two result boxes. The scripted desktop records
 * messages and file dialogs and can run a callback at a given event-pump count. This lets tests
 * cancel with Command4, close, or click Command3 again while a comparison is still running.
 * Command4 is checked to be enabled during a run and disabled after it, with Command5 the other
 * way round.
 */
#include "main/fileops/compare/form56.h"

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace zr {

namespace {

class Form56Test : public ::testing::Test {
protected:
    void SetUp() override {
        m_form.Text1->setText("C:\\eins.txt");
        m_form.Text2->setText("C:\\zwei.txt");
    }
    void TearDown() override {
        // Deletes objects scheduled with deleteLater now, so none of them outlive the fixture's
        // drives and desktop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Rewrites both files on every call, so one form can run several comparisons in a row.
    void files(const QByteArray& one, const QByteArray& two) {
        m_drives.make_file("C:\\eins.txt", one);
        m_drives.make_file("C:\\zwei.txt", two);
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString box1() const { return m_form.RichTextBox1->toPlainText(); }
    QString box2() const { return m_form.RichTextBox2->toPlainText(); }

    test::TempDrives m_drives;
    test::ScriptedDesktop m_desktop;
    // Declared after m_drives and m_desktop, so both exist before the form is built from them.
    Form56 m_form{m_drives.fs(), m_desktop};
};

// An empty string for both boxes means the run reported no differing line and no identity message.
struct ComparisonCase {
    const char* name;
    QByteArray one;
    QByteArray two;
    QString box1;
    QString box2;
};

TEST_F(Form56Test, ListsTheDifferingLinesWithTheirNumbers) {
    const QString identical = "Beide Dateien sind identisch";
    // Differing lines appear as " N: text" with their 1-based number. CR, LF and CR LF all end a
    // line, and case matters. Lines beyond the shorter file are not reported and do not make the
    // files identical. Non-printing bytes show as dots, so the two binary lines print alike while
    // still differing.
    const ComparisonCase cases[] = {
        {"equal files", "eins\r\nzwei\r\ndrei\r\n", "eins\r\nzwei\r\ndrei\r\n", identical, ""},
        {"line 3 differs", "eins\r\nzwei\r\ndrei\r\nvier\r\n", "eins\r\nzwei\r\nDrei!\r\nvier\r\n",
         " 3: drei\n", " 3: Drei!\n"},
        {"case counts", "Hallo Welt\r\n", "hallo welt\r\n", " 1: Hallo Welt\n", " 1: hallo welt\n"},
        {"a prefix of the other", "eins\r\nzwei\r\n", "eins\r\nzwei\r\ndrei\r\n", "", ""},
        {"cr, lf and cr lf ends", "eins\rzwei\r", "eins\nzwei\r\n", identical, ""},
        {"two empty files", "", "", identical, ""},
        {"one empty file", "", "eins\r\n", "", ""},
        {"binary",
         QByteArray("\x7f"
                    "ELF\0\x01",
                    6),
         QByteArray("\x7f"
                    "ELF\0\x02",
                    6),
         QString::fromUtf8(" 1: ·ELF··\n"), QString::fromUtf8(" 1: ·ELF··\n")},
        {"several", "a\r\nb\r\nc\r\nd\r\n", "a\r\nB\r\nc\r\nD\r\ne\r\n", " 2: b\n 4: d\n",
         " 2: B\n 4: D\n"},
    };
    // Every case runs on the same form, so each expected text also shows the boxes were cleared
    // before the run.
    for (const ComparisonCase& c : cases) {
        files(c.one, c.two);
        click(m_form.Command3);
        EXPECT_EQ(box1(), c.box1) << c.name;
        EXPECT_EQ(box2(), c.box2) << c.name;
        EXPECT_EQ(m_form.windowTitle(), "Dateien vergleichen") << c.name;
        EXPECT_FALSE(m_form.Command4->isEnabled()) << c.name;
        EXPECT_TRUE(m_form.Command5->isEnabled()) << c.name;
    }
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(Form56Test, AResultLongerThanTheLiveLinesIsComplete) {
    QByteArray one;
    QByteArray two;
    QString expected;
    // This is more differing lines than the box shows live, so the test checks that the rest still
    // arrive by the end.
    const int lines = Form56::live_result_lines + 500;
    for (int line = 1; line <= lines; ++line) {
        one += "a" + QByteArray::number(line) + "\r\n";
        two += "b" + QByteArray::number(line) + "\r\n";
        expected += QString(" %1: a%1\n").arg(line);
    }
    files(one, two);
    // After the first pump only the first pair has been written.
    m_desktop.at_pump(1, [this] { EXPECT_EQ(box1(), " 1: a1\n"); });
    click(m_form.Command3);
    EXPECT_EQ(box1(), expected);
    // The text ends with a newline, which leaves an empty last block, hence one more block than
    // lines.
    EXPECT_EQ(m_form.RichTextBox2->document()->blockCount(), lines + 1);
}

TEST_F(Form56Test, AMissingFileIsNotReportedAndIsNeverIdentical) {
    // C:\eins.txt is never created, so one file is missing for the first run and both are missing
    // for the second.
    m_drives.make_file("C:\\zwei.txt");
    click(m_form.Command3);
    EXPECT_EQ(box1(), "");
    EXPECT_EQ(box2(), "");
    m_form.Text2->setText("C:\\auch-fehlend.txt");
    click(m_form.Command3);
    EXPECT_EQ(box1(), "");
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(Form56Test, CancelKeepsTheLinesFoundSoFarAndGivesNoIdentityMessage) {
    files("a\r\nb\r\nc\r\n", "x\r\nb\r\ny\r\n");
    m_desktop.at_pump(1, [this] {
        EXPECT_TRUE(m_form.Command4->isEnabled());
        EXPECT_FALSE(m_form.Command5->isEnabled());
        click(m_form.Command4);
        EXPECT_EQ(m_form.windowTitle(), "Dateien vergleichen ");
    });
    click(m_form.Command3);
    EXPECT_EQ(box1(), " 1: a\n");
    EXPECT_EQ(box2(), " 1: x\n");
    EXPECT_EQ(m_form.windowTitle(), "Dateien vergleichen");
    EXPECT_FALSE(m_form.Command4->isEnabled());
    EXPECT_TRUE(m_form.Command5->isEnabled());

    // Equal files cancelled at their first pair get no identity message either.
    files("a\r\nb\r\n", "a\r\nb\r\n");
    m_desktop.at_pump(2, [this] { click(m_form.Command4); });
    click(m_form.Command3);
    EXPECT_EQ(box1(), "");
}

TEST_F(Form56Test, ASecondCompareWhileOneRunsIsIgnored) {
    files("a\r\nb\r\n", "x\r\ny\r\n");
    // -1 marks that the nested click never ran.
    int pumps_inside = -1;
    m_desktop.at_pump(1, [&] {
        click(m_form.Command3);
        pumps_inside = m_desktop.pump_count();
    });
    click(m_form.Command3);
    // The nested Command3 click returns without pumping, so the count is unchanged and every line
    // appears once.
    EXPECT_EQ(pumps_inside, 1);
    EXPECT_EQ(box1(), " 1: a\n 2: b\n");
    EXPECT_EQ(box2(), " 1: x\n 2: y\n");
}

TEST_F(Form56Test, ClosingWhileItRunsCancelsAndClosesOnceTheLoopHasReturned) {
    files("a\r\nb\r\nc\r\n", "x\r\ny\r\nz\r\n");
    m_form.show();
    bool visible_after_close = false;
    m_desktop.at_pump(1, [&] {
        m_form.close();
        visible_after_close = m_form.isVisible();
    });
    click(m_form.Command3);
    // The window stays up until the running loop has returned; only then does it hide with a
    // Rejected result.
    EXPECT_TRUE(visible_after_close);
    EXPECT_FALSE(m_form.isVisible());
    EXPECT_EQ(box1(), " 1: a\n");
    EXPECT_EQ(m_form.result(), QDialog::Rejected);

    // Escape is a close as well.
    m_form.show();
    // The earlier run has already used pump 1, so this callback waits for the next count.
    m_desktop.at_pump(2, [&] {
        QTest::keyClick(&m_form, Qt::Key_Escape);
        visible_after_close = m_form.isVisible();
    });
    click(m_form.Command3);
    EXPECT_TRUE(visible_after_close);
    EXPECT_FALSE(m_form.isVisible());
}

TEST_F(Form56Test, ASpecialFileIsNotReadAndTheMessageNamesIt) {
    m_drives.make_file("C:\\eins.txt", "a\r\n");
    m_drives.make_fifo("C:\\pipe");
    m_form.Text2->setText("C:\\pipe");
    click(m_form.Command3);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    const auto& message = m_desktop.messages().first();
    // The FIFO is named in the message and not read, so both boxes stay empty and the buttons
    // return to their idle state.
    EXPECT_TRUE(message.text.startsWith("\"C:\\pipe\" ist keine gewöhnliche Datei"));
    EXPECT_EQ(message.title, "Dateien vergleichen");
    EXPECT_EQ(box1(), "");
    EXPECT_TRUE(m_form.Command5->isEnabled());
    EXPECT_FALSE(m_form.Command4->isEnabled());
}

TEST_F(Form56Test, ChooseFillsTheFileFieldUnlessCancelled) {
    // The first file dialog returns a path. The second returns nothing, as a cancelled dialog
    // does, so Text2 keeps C:\zwei.txt.
    m_desktop.answer_files({QString("C:\\gewählt.txt"), std::nullopt});
    click(m_form.Command1);
    EXPECT_EQ(m_form.Text1->text(), "C:\\gewählt.txt");
    click(m_form.Command2);
    EXPECT_EQ(m_form.Text2->text(), "C:\\zwei.txt");
    ASSERT_EQ(m_desktop.file_dialogs().size(), 2);
    // The filter pairs a description with its pattern, separated by "|".
    EXPECT_EQ(m_desktop.file_dialogs()[0].filter, "Alle Dateien (*.*)|*.*");
    EXPECT_EQ(m_desktop.file_dialogs()[0].default_extension, "*.*");
}

TEST_F(Form56Test, OpensEmptyAndLaysTheBoxesOutSideBySideAfterAResize) {
    // This form is built apart from the fixture's form, so its fields are empty rather than filled
    // by SetUp.
    Form56 form(m_drives.fs(), m_desktop);
    EXPECT_EQ(form.windowTitle(), "Dateien vergleichen");
    EXPECT_TRUE(form.Text1->text().isEmpty());
    EXPECT_TRUE(form.Text2->text().isEmpty());
    EXPECT_TRUE(form.Command3->isDefault());
    EXPECT_FALSE(form.Command4->isEnabled());
    EXPECT_EQ(form.Command1->text(), "&Wählen...");
    EXPECT_EQ(form.Command5->text(), "&Schließen");

    form.show();
    form.resize(900, 500);
    // Waits at most 500 × 10 ms for Timer1 to stop, because the boxes are laid out after the
    // resize rather than during it.
    for (int tries = 0; tries < 500 && form.Timer1.isActive(); ++tries)
        QTest::qWait(10);
    EXPECT_FALSE(form.Timer1.isActive());
    const QRect one = form.RichTextBox1->geometry();
    const QRect two = form.RichTextBox2->geometry();
    EXPECT_EQ(one.left(), 0);
    // 900 pixels split into two halves of 450 each.
    EXPECT_EQ(one.width(), 450);
    EXPECT_EQ(two.left(), 450);
    EXPECT_EQ(two.width(), 450);
    EXPECT_EQ(one.top(), two.top());
    // QRect's bottom is top + height − 1, so 499 means the box reaches the bottom edge of the
    // 500-pixel window.
    EXPECT_EQ(one.bottom(), 499);
    for (QWidget* field :
         {static_cast<QWidget*>(form.Text1), static_cast<QWidget*>(form.Command1)}) {
        EXPECT_LT(field->geometry().bottom(), one.top());
        EXPECT_TRUE(field->geometry().right() < two.left());
    }
    for (QWidget* field :
         {static_cast<QWidget*>(form.Text2), static_cast<QWidget*>(form.Command2)}) {
        EXPECT_LT(field->geometry().bottom(), two.top());
        EXPECT_GE(field->geometry().left(), two.left());
    }
    EXPECT_LE(form.Command2->geometry().right(), 900);
}

} // namespace

} // namespace zr
