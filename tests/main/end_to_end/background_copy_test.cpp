#include "main/fileops/form52.h"
#include "main/fileops/jobs_window.h"

#include "tests/support/running_program.h"
#include "tests/support/temp_drives.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zr {

namespace {

JobsWindow* shown_jobs_window() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* jobs = qobject_cast<JobsWindow*>(window); jobs && jobs->isVisible())
            return jobs;
    return nullptr;
}

Form52* waiting_question(JobsWindow& jobs) {
    for (Form52* question : jobs.findChildren<Form52*>())
        if (question->isVisible())
            return question;
    return nullptr;
}

} // namespace

// A copy sent to the background with its keys, the pane browsed while the copy waits for an
// answer, and a second copy queued behind it.
TEST(BackgroundCopyTest, TheWindowStaysUsableWhileACopyRunsAndTheNextOneWaits) {
    test::TempDrives drives{"CD"};
    drives.make_folder("C:\\Daten\\Gross");
    for (const char* name : {"x.txt", "y.txt", "z.txt"})
        drives.make_file({.path = QStringLiteral("C:\\Daten\\") + name, .size = 4000});
    // A folder long enough to copy that the keys reach the progress window before its end.
    for (int i = 0; i < 3000; ++i)
        drives.make_file(QStringLiteral("C:\\Daten\\Gross\\%1.txt").arg(i), "x");
    // A folder where x.txt is to go: the pass then asks, and waits for the answer.
    drives.make_folder("D:\\Ziel\\x.txt");
    test::RunningProgram program(drives);
    program.press(Qt::Key_Return);
    ASSERT_EQ(program.caption(1), "C:\\Daten\\");
    program.press(Qt::Key_Down); // past ".."
    ASSERT_EQ(program.current_text(1), "Gross");
    program.press(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(program.selected_texts(1), (QStringList{"Gross", "x.txt"}));
    QWidget* pane = program.focus_widget();

    program.when_window_shows("Form10", [&](QWidget& dialog) {
        dialog.findChild<QComboBox*>("Combo1")->setFocus();
        program.type("D:\\Ziel");
        program.press(Qt::Key_Return);
    });
    program.when_window_shows("Form14",
                              [&](QWidget&) { program.press(Qt::Key_H, Qt::AltModifier); });
    program.tolerate_window("Form52");
    program.press(Qt::Key_F5);
    ASSERT_TRUE(program.windows_handled());
    JobsWindow* jobs = nullptr;
    Form52* question = nullptr;
    ASSERT_TRUE(program.wait_for([&] {
        jobs = shown_jobs_window();
        question = jobs ? waiting_question(*jobs) : nullptr;
        return question != nullptr;
    }));
    EXPECT_EQ(jobs->windowTitle(), QString::fromUtf8("Aufträge"));
    EXPECT_EQ(jobs->Label1->text(), "Kopieren von 2 Objekte aus C:\\Daten\\ nach D:\\Ziel\\");

    // The keys still go to the pane, and Enter there never answers the question.
    ASSERT_EQ(program.focus_widget(), pane)
        << program.focus_widget()->metaObject()->className() << " in "
        << program.focus_widget()->window()->objectName().toStdString();
    program.press(Qt::Key_Down);
    program.press(Qt::Key_Down);
    EXPECT_EQ(program.current_text(1), "z.txt");
    EXPECT_EQ(program.selected_texts(1), QStringList{"z.txt"});
    program.press(Qt::Key_Return);
    EXPECT_TRUE(question->isVisible());

    // A second copy while the first waits is queued behind it.
    program.when_window_shows("Form10", [&](QWidget& dialog) {
        dialog.findChild<QComboBox*>("Combo1")->setFocus();
        program.type("D:\\Zweit");
        program.press(Qt::Key_Return);
    });
    program.press(Qt::Key_F5);
    ASSERT_TRUE(program.windows_handled());
    ASSERT_TRUE(program.wait_for([&] { return jobs->List1->count() == 1; }));

    program.click(*question->Command2); // "&Aktion abbrechen"
    ASSERT_TRUE(program.wait_for([&] { return !shown_jobs_window(); }));
    for (const int i : {0, 1234, 2999}) {
        const QString name = QStringLiteral("\\Gross\\%1.txt").arg(i);
        EXPECT_EQ(drives.content("D:\\Ziel" + name), "x");
    }
    EXPECT_EQ(drives.content("D:\\Zweit\\z.txt"), drives.content("C:\\Daten\\z.txt"));
    EXPECT_EQ(program.focus_widget(), pane);
}

} // namespace zr
