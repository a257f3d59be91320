/*
 * Runs the whole program on drives C and D and copies a selection with F5, sending its progress
 * window to the background. The test then checks that the file pane keeps the keys while the pass
 * waits on a question in the jobs window. SetUp builds 6000 files in Gross so that the pass is
 * still running when it is sent away, and a folder named C:\Ziel\x.txt so that the copy stops at
 * x.txt and asks. A second copy, started while the question is open, waits in the jobs list.
 * Cancelling the question lets it run, and the test then checks the copied bytes, the refilled
 * pane and the status line.
 */
#include "main/fileops/form52.h"
#include "main/fileops/jobs_window.h"
#include "main/panes/form4.h"
#include "main/panes/pane_list.h"

#include "tests/support/running_program.h"
#include "tests/support/temp_drives.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zr {

namespace {

constexpr int gross_files = 6000;

// The number is zero-padded to four digits, so gross_name(folder, 7) gives folder + "0007.dat" and
// the names sort in numeric order.
QString gross_name(const QString& folder, int i) {
    return folder + QStringLiteral("%1.dat").arg(i, 4, 10, QChar('0'));
}

class BackgroundCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten\\Sub");
        m_drives.make_folder("C:\\Daten\\Gross");
        // Large enough that the pass still runs when the person sends it to the background.
        for (int i = 0; i < gross_files; ++i)
            m_drives.make_file(gross_name("C:\\Daten\\Gross\\", i),
                               QByteArray(i % 997 + 1, char('a' + i % 26)));
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "x.txt"})
            m_drives.make_file(QStringLiteral("C:\\Daten\\") + name, QByteArray(name).repeated(50));
        // A folder where the copy of x.txt is to go: the pass stops there, at its last entry,
        // and asks.
        m_drives.make_folder("C:\\Ziel\\x.txt");
    }

    QAbstractItemView* view(int pane) {
        return m_program->window().ListView1[static_cast<std::size_t>(pane)]->current_view();
    }
    // Found by object name and visibility. The result is null whenever the jobs window is not
    // shown, which the wait below relies on.
    static JobsWindow* jobs_window() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "Auftraege" && window->isVisible())
                return qobject_cast<JobsWindow*>(window);
        return nullptr;
    }
    QStringList entries(int pane) {
        const QAbstractItemModel& model = *view(pane)->model();
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, 0).data().toString();
        return texts;
    }
    // F5 on the selection, with the destination typed into the destination dialog.
    void copy_to(const QString& destination) {
        // Ctrl+A selects whatever the combo box already shows, so the typed destination replaces
        // it.
        m_program->when_window_shows("Form10", [this, destination](QWidget& dialog) {
            dialog.findChild<QComboBox*>("Combo1")->setFocus();
            m_program->press(Qt::Key_A, Qt::ControlModifier);
            m_program->type(destination);
            m_program->press(Qt::Key_Return);
        });
        m_program->press(Qt::Key_F5);
    }

    test::TempDrives m_drives{"CD"};
    std::unique_ptr<test::RunningProgram> m_program;
};

} // namespace

TEST_F(BackgroundCopyTest, TheKeysStayInThePaneWhileAPassWaitsAndTheNextCopyQueuesBehindIt) {
    m_program = std::make_unique<test::RunningProgram>(m_drives);
    test::RunningProgram& program = *m_program;
    ASSERT_EQ(program.current_text(1), "Daten");
    program.press(Qt::Key_Return);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\");
    program.press(Qt::Key_Down);
    // Down skips "..", and Shift+End extends the selection to the last entry, covering both
    // folders and all five files.
    program.press(Qt::Key_End, Qt::ShiftModifier);
    ASSERT_EQ(program.selected_texts(1),
              (QStringList{"Gross", "Sub", "a.txt", "b.txt", "c.txt", "d.txt", "x.txt"}));

    program.when_window_shows("Form14", [&](QWidget& progress) {
        program.click(*progress.findChild<QPushButton*>("Command2")); // "Im &Hintergrund"
    });
    copy_to("C:\\Ziel");
    ASSERT_TRUE(program.windows_handled());
    // The background pass runs on its own, so the test polls until the jobs window shows a
    // question.
    ASSERT_TRUE(program.wait_for([] { return jobs_window() && jobs_window()->question(); }));
    JobsWindow& jobs = *jobs_window();
    EXPECT_EQ(jobs.question()->Label1->text(), "Fehler 75:");
    EXPECT_EQ(program.focus_widget(), view(1)) << "the question took the keys";

    // Browsing goes on; Enter opens a folder and never answers the question.
    program.press(Qt::Key_Home);
    // Home goes to "..", so one Down reaches Gross.
    program.press(Qt::Key_Down);
    program.press(Qt::Key_Return);
    EXPECT_EQ(program.caption(1), "C:\\Daten\\Gross\\");
    program.press(Qt::Key_Backspace);
    EXPECT_EQ(program.caption(1), "C:\\Daten\\");
    EXPECT_EQ(program.current_text(1), "Gross");
    EXPECT_NE(jobs.question(), nullptr);

    // A second copy waits in "Aufträge" without a progress window of its own.
    program.press(Qt::Key_End);
    // End then Up makes d.txt, the entry before x.txt, the only file given to the second copy.
    program.press(Qt::Key_Up);
    copy_to("C:\\Zweit");
    ASSERT_TRUE(program.windows_handled());
    ASSERT_EQ(jobs.List1->count(), 1);
    EXPECT_TRUE(jobs.List1->isVisible()) << "the waiting passes stay in sight beside the question";
    EXPECT_EQ(program.focus_widget(), view(1));

    program.click(*jobs.question()->Command2); // "&Aktion abbrechen"
    ASSERT_TRUE(program.wait_for([] { return jobs_window() == nullptr; }));
    // All 6000 copies must match byte for byte.
    for (int i = 0; i < gross_files; ++i)
        ASSERT_EQ(m_drives.content(gross_name("C:\\Ziel\\Gross\\", i)),
                  m_drives.content(gross_name("C:\\Daten\\Gross\\", i)))
            << i;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        EXPECT_EQ(m_drives.content(QStringLiteral("C:\\Ziel\\") + name),
                  m_drives.content(QStringLiteral("C:\\Daten\\") + name));
    EXPECT_EQ(m_drives.content("C:\\Zweit\\d.txt"), m_drives.content("C:\\Daten\\d.txt"));
    // The pane on C:\ was refilled when the passes wrote below it; the other kept its place.
    EXPECT_TRUE(entries(0).contains("Zweit"));
    EXPECT_EQ(program.current_text(1), "d.txt");
    EXPECT_EQ(program.focus_widget(), view(1));
    EXPECT_EQ(program.window().windowTitle(), "Daten - Zonderel");
    EXPECT_TRUE(program.status_line().startsWith("1.250 Bytes in 5 Dateien, 2 Ordner"))
        << program.status_line().toStdString();
}

} // namespace zr
