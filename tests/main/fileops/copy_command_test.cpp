/*
 * Tests the copy command, the drop onto a pane and their dialogs against temporary drives C and D.
 * The fixture's modal hook records each shown window's object name and answers by type. Form10
 * gets the typed path, the move flag and Ok. Form14 either ticks its timer or sends the pass to
 * the background, then waits for the pass to end. Form52 takes the next queued answer. CopyContext
 * reads selections from m_selected and logs every pane refill with the active pane and current
 * directory. Tests can then check which panes were refilled, and in what state, after a pass.
 */
#include "main/fileops/copy_command.h"
#include "main/fileops/copy_jobs.h"
#include "main/fileops/form10.h"
#include "main/fileops/form14.h"
#include "main/fileops/form52.h"
#include "main/fileops/form61.h"
#include "main/fileops/jobs_window.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <tuple>

#include <deque>

namespace zr {

namespace {

class CopyCommandTest : public ::testing::Test {
public:
    void SetUp() override {
        // Each source file holds its own name as content, so a copy can be checked by reading the
        // target. D:\Ziel starts with Sub and f.txt.
        m_drives.make_folder("C:\\Quelle");
        m_drives.make_folder("D:\\Ziel\\Sub");
        m_drives.make_file("D:\\Ziel\\f.txt", "F");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
            m_drives.make_file(QString("C:\\Quelle\\") + name, name);
        m_state.pane_folder = {"C:\\Quelle\\", "D:\\Ziel\\"};
        m_state.active_pane = 0;
        (void)m_drives.fs().change_directory("C:\\Quelle");
        // Every modal window returns 0 at once after its handler has run. The test thread
        // therefore never blocks in a real dialog.
        m_desktop.on_show_modal([this](QWidget& window) {
            m_shown << window.objectName();
            if (auto* form = qobject_cast<Form10*>(&window))
                on_form10(*form);
            else if (auto* form = qobject_cast<Form14*>(&window))
                on_form14(*form);
            else if (auto* form = qobject_cast<Form52*>(&window))
                on_form52(*form);
            return 0;
        });
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The destination dialog takes the typed path and "Ok".
    virtual void on_form10(Form10& form) {
        // The destination dialog must open with an empty, unfilled combo and moving unchecked.
        EXPECT_TRUE(form.Combo1->currentText().isEmpty());
        EXPECT_EQ(form.Combo1->count(), 0);
        EXPECT_FALSE(form.Check1->isChecked());
        form.Combo1->setEditText(m_typed);
        form.Check1->setChecked(m_move);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }
    // The progress window's timer fires more than once; the pass starts on the first tick and
    // runs on the worker while events go on, until the window lets it go.
    void on_form14(Form14& form) {
        m_progress = &form;
        EXPECT_EQ(form.windowTitle(), "Kopieren");
        if (m_to_background) {
            // Before the first tick: the pass starts in the background, before it can ask.
            QTest::mouseClick(form.Command2, Qt::LeftButton);
        } else {
            // Two ticks are needed: the first starts the pass and a later one lets it run on.
            form.timer1_timer();
            form.timer1_timer();
        }
        copy_command(m_context); // ignored while the pass runs
        // Waits up to 30 s for the window to release its pass. Events keep flowing, so Form52
        // questions are still answered meanwhile.
        EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.pass(); }, 30000));
        m_title_after = form.windowTitle();
        // Keeps the labels and bar as they were last shown, for checks made after the window is
        // gone.
        m_last_shown = {form.Label2->text(), form.Label3->text(), form.ProgressBar1->value()};
        m_progress = nullptr;
    }
    void on_form52(Form52& form) {
        m_error_headings << form.Label1->text();
        if (m_at_error)
            m_at_error();
        // An answer of 1 clicks Command1, which the retry test shows repeats the failed step.
        // Anything else, including an empty queue, clicks Command2.
        const int answer = m_answers.empty() ? 0 : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        QTest::mouseClick(answer == 1 ? form.Command1 : form.Command2, Qt::LeftButton);
    }

    QStringList tree(const QString& dos_folder) {
        // Names are relative to the folder and sorted, with "/" inside subfolders, as in
        // "Ordner/gut.txt".
        return test::host_tree(m_drives.host(dos_folder));
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    test::FixedBattery m_battery;
    // Must be declared after the drives, launcher and desktop it is built from.
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    // Its List1 receives the names a pass copies, which shows their order.
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};

    std::array<QStringList, 2> m_selected;
    QList<QPair<int, QString>> m_listed; // active pane and current directory of each listing
    // at() throws for a pane other than 0 or 1. The refill callback logs the state at the moment
    // each pane is refilled.
    CopyContext m_context{
        m_state, m_services, m_data, [this](int pane) { return m_selected.at(std::size_t(pane)); },
        [this] {
            m_listed.append({m_state.active_pane, m_drives.fs().current_directory()});
        }};

    QString m_typed = "D:\\Ziel";
    bool m_move = false;
    std::deque<int> m_answers;
    QStringList m_shown;
    QStringList m_error_headings;
    QString m_title_after;
    bool m_to_background = false;
    // Source label, target label and bar value as last shown by the progress window.
    std::tuple<QString, QString, int> m_last_shown;
    Form14* m_progress = nullptr;
    // Runs inside the error dialog before it is answered, while the pass waits.
    std::function<void()> m_at_error;
};

// The refill log after a pass: pane 0 in C:\Quelle, then pane 1 in D:\Ziel.
const QList<QPair<int, QString>> both_panes_listed{{0, "C:\\Quelle"}, {1, "D:\\Ziel"}};

} // namespace

TEST_F(CopyCommandTest, NothingSelectedGivesTheMessageAndNothingElse) {
    copy_command(m_context);
    // Both entry points give the same critical Ok message and show no window, so nothing is
    // refilled.
    drop_onto_pane(m_context, 0, 1, {}, DropChoice::copy);
    ASSERT_EQ(m_desktop.messages().size(), 2);
    for (const auto& message : m_desktop.messages()) {
        EXPECT_EQ(message.text, QString::fromUtf8("Sie haben keine Dateien ausgewählt."));
        EXPECT_EQ(message.icon, MessageIcon::critical);
        EXPECT_EQ(message.buttons, MessageButtons::ok);
    }
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_TRUE(m_listed.isEmpty());
}

TEST_F(CopyCommandTest, TheCommandCopiesTheSelectionInListOrderAndRefillsBothPanes) {
    m_selected[0] = {"c.txt", "a.txt"};
    m_move = true;
    copy_command(m_context);

    EXPECT_EQ(m_data.List1.items(), (QStringList{"a.txt", "c.txt"}));
    EXPECT_EQ(m_shown, (QStringList{"Form10", "Form14"}));
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Sub", "a.txt", "c.txt", "f.txt"}));
    EXPECT_EQ(tree("C:\\Quelle"), (QStringList{"b.txt", "d.txt", "e.txt"}));
    EXPECT_EQ(m_listed, both_panes_listed) << "listed once each: the pass ran once";
    EXPECT_EQ(m_state.active_pane, 0);
    EXPECT_EQ(m_drives.fs().current_directory(), "C:\\Quelle");
    // Zero shows every busy state the pass set was also cleared.
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(CopyCommandTest, TheProgressWindowShowsWhatThePassReports) {
    m_selected[0] = {"a.txt", "b.txt", "c.txt", "d.txt"};
    copy_command(m_context);
    // Four files with d.txt last: 75 matches three of four done while the fourth's paths are still
    // shown.
    EXPECT_EQ(m_last_shown,
              (std::tuple<QString, QString, int>{"C:\\Quelle\\d.txt", "D:\\Ziel\\d.txt", 75}));
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(CopyCommandTest, ACancelWhileTheThirdOfFiveFilesWaitsForAnAnswerStopsThere) {
    using Cancel = std::function<void(Form14&)>;
    const Cancel cancels[] = {
        [](Form14& form) { QTest::mouseClick(form.Command1, Qt::LeftButton); },
        [](Form14& form) { form.close(); },
        [](Form14& form) { QTest::keyClick(&form, Qt::Key_Escape); },
    };
    for (const Cancel& cancel : cancels) {
        // Removes Sub and f.txt as well, which is why the expected tree holds only the copied
        // names.
        QDir(m_drives.host("D:\\Ziel")).removeRecursively();
        // A folder where the third file is to go: its copy fails and asks.
        m_drives.make_folder("D:\\Ziel\\c.txt");
        m_listed.clear();
        m_selected[0] = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
        // The one queued answer would retry, but m_at_error cancels first, so the error dialog is
        // seen only once.
        m_answers = {1};
        m_at_error = [&] { cancel(*m_progress); };
        copy_command(m_context);
        EXPECT_EQ(m_title_after, "Kopieren ");
        EXPECT_EQ(m_error_headings.size(), 1) << "the repeat is not tried once cancelled";
        m_error_headings.clear();
        // a.txt and b.txt were copied, and c.txt is the blocking folder; d.txt and e.txt were
        // never reached.
        EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"a.txt", "b.txt", "c.txt"}));
        EXPECT_EQ(m_listed, both_panes_listed);
    }
}

// "Im Hintergrund" with a pass that waits for an answer at b.txt; returns its question.
Form52* send_waiting_pass_to_background(CopyCommandTest& t) {
    // A folder named b.txt makes the second file's copy fail and wait for an answer.
    t.m_drives.make_folder("D:\\Ziel\\b.txt");
    t.m_selected[0] = {"a.txt", "b.txt", "c.txt"};
    t.m_to_background = true;
    copy_command(t.m_context);
    // Reset so later progress windows tick in the foreground again.
    t.m_to_background = false;
    JobsWindow* window = copy_jobs(t.m_context).window();
    // Returns nullptr when no visible jobs window exists, which callers assert against.
    if (!window || !window->isVisible())
        return nullptr;
    (void)QTest::qWaitFor([&] { return window->question() != nullptr; });
    return window->question();
}

TEST_F(CopyCommandTest, InTheBackgroundTheWindowIsFreeAndTheNextCopyWaitsItsTurn) {
    Form52* question = send_waiting_pass_to_background(*this);
    ASSERT_NE(question, nullptr);
    CopyJobs& jobs = copy_jobs(m_context);
    EXPECT_EQ(question->window(), jobs.window()) << "asked in Aufträge, in no window of its own";
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->Label1->text(), "Fehler 75:");
    // Command1 of the jobs window stays disabled while the question is open.
    EXPECT_FALSE(jobs.window()->Command1->isEnabled()) << "the question is answered first";

    // A second copy while the first waits is queued without a progress window.
    m_shown.clear();
    m_selected[0] = {"d.txt"};
    m_typed = "D:\\Zweit";
    // While the first pass waits, this copy only shows the destination dialog and joins the queue.
    copy_command(m_context);
    EXPECT_EQ(m_shown, QStringList{"Form10"});
    ASSERT_EQ(jobs.window()->List1->count(), 1);
    EXPECT_EQ(jobs.queue().title(jobs.queue().waiting().value(0)),
              "Kopieren von C:\\Quelle\\d.txt nach D:\\Zweit\\");

    m_listed.clear();
    QTest::mouseClick(question->Command2, Qt::LeftButton); // "&Aktion abbrechen"
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return jobs.queue().is_idle() && !jobs.window()->isVisible(); }));
    // Only b.txt was given up; c.txt followed, and the queued pass then wrote d.txt to D:\Zweit.
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Sub", "a.txt", "b.txt", "c.txt", "f.txt"}));
    EXPECT_EQ(tree("D:\\Zweit"), QStringList{"d.txt"});
    EXPECT_EQ(m_listed, (QList<QPair<int, QString>>{{1, "D:\\Ziel"}}))
        << "the pane that shows the folder written into, once at the end of its pass";
    EXPECT_EQ(m_state.active_pane, 0);
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(CopyCommandTest, LeavingWithAPassInTheBackgroundWaitsForItOrCancelsIt) {
    struct Case {
        MessageAnswer answer;
        bool leaves;
        QStringList copied;
    };
    const Case cases[] = {
        {MessageAnswer::yes, true, {"Sub", "a.txt", "b.txt", "c.txt", "f.txt"}},
        {MessageAnswer::no, true, {"Sub", "a.txt", "b.txt", "f.txt"}},
        {MessageAnswer::cancel, false, {"Sub", "a.txt", "b.txt", "f.txt"}},
    };
    for (const Case& c : cases) {
        // Removes the copies from the last round. The b.txt folder stays, so each round's pass
        // waits at b.txt again.
        for (const char* name : {"a.txt", "c.txt"})
            QFile::remove(m_drives.host(QString("D:\\Ziel\\") + name));
        Form52* question = send_waiting_pass_to_background(*this);
        ASSERT_NE(question, nullptr);
        CopyJobs& jobs = copy_jobs(m_context);
        m_desktop.answer_messages({c.answer});
        // Whoever waits may still answer the pass's question.
        if (c.answer == MessageAnswer::yes)
            QTimer::singleShot(0, question->Command2, &QPushButton::click);
        // Reports whether the program may leave: true after waiting or cancelling, false when the
        // person chose to stay.
        EXPECT_EQ(jobs.settle_before_leaving(), c.leaves);
        EXPECT_TRUE(m_desktop.messages().constLast().text.startsWith(
            QString::fromUtf8("Es laufen noch Aufträge zum Kopieren oder Verschieben.")));
        EXPECT_EQ(jobs.queue().is_idle(), c.leaves);
        if (!c.leaves) {
            // The person stays; the pass still waits for its answer, until it is cancelled.
            EXPECT_FALSE(jobs.queue().is_idle());
            jobs.queue().cancel_all();
            EXPECT_TRUE(QTest::qWaitFor([&] { return jobs.queue().is_idle(); }));
        }
        EXPECT_EQ(tree("D:\\Ziel"), c.copied);
    }
}

TEST_F(CopyCommandTest, RetryThroughTheErrorDialogAnsweredOneThenZero) {
    m_selected[0] = {"a.txt", "b.txt"};
    m_typed = "D:\\Ziel\\f.txt\\Fehlt"; // a file where a folder is needed
    m_move = true;
    // 1 retries a.txt and the next 0 gives it up; the last 0 answers b.txt's error.
    m_answers = {1, 0, 0};
    copy_command(m_context);
    EXPECT_EQ(m_error_headings,
              (QStringList{"Fehler 76:", "Fehler 76:", "Fehler 76:"})); // a.txt twice, b.txt once
    // Moving failed for every file, so all five sources remain.
    EXPECT_EQ(tree("C:\\Quelle").size(), 5);
    EXPECT_EQ(m_listed, both_panes_listed);
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

TEST_F(CopyCommandTest, WhatAFolderCopyLeftBehindIsNamedOnceAtTheEnd) {
    m_drives.make_folder("C:\\Quelle\\Ordner");
    m_drives.make_file("C:\\Quelle\\Ordner\\gut.txt", "G");
    // The FIFO and the socket are not regular files, so the folder copy skips them and names them
    // together at the end.
    m_drives.make_fifo("C:\\Quelle\\Ordner\\rohr");
    m_drives.make_socket("C:\\Quelle\\Ordner\\sockel");
    m_selected[0] = {"Ordner", "a.txt"};
    copy_command(m_context);

    EXPECT_TRUE(m_error_headings.isEmpty()) << "no error dialog for the files of a folder";
    // The folder and its one regular file were copied beside the selected a.txt.
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Ordner", "Ordner/gut.txt", "Sub", "a.txt", "f.txt"}));
    EXPECT_EQ(m_listed, both_panes_listed);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    const test::ScriptedDesktop::Message& said = m_desktop.messages()[0];
    EXPECT_EQ(said.text, QString::fromUtf8("2 Dateien wurden nicht kopiert:\n\n"
                                           "C:\\Quelle\\Ordner\\rohr (keine gewöhnliche Datei)\n"
                                           "C:\\Quelle\\Ordner\\sockel (keine gewöhnliche Datei)"));
    EXPECT_EQ(said.title, "Kopieren");
    EXPECT_EQ(said.buttons, MessageButtons::ok);
    EXPECT_EQ(said.icon, MessageIcon::exclamation);

    // A pass that left nothing behind says nothing.
    m_selected[0] = {"b.txt"};
    copy_command(m_context);
    EXPECT_EQ(m_desktop.messages().size(), 1);
}

TEST_F(CopyCommandTest, AFolderCopyOntoAFullDiskSaysHowManyFilesWereNotCopied) {
    // Adds drive E, whose host folder a small tmpfs is mounted on when the system allows it;
    // otherwise the test is skipped.
    const QString stick = m_drives.add_drive(u'E');
    const test::SmallTmpfs tmpfs(stick);
    if (!tmpfs.mounted())
        GTEST_SKIP() << tmpfs.reason().toStdString();
    // Refreshes the drive list so the new drive E is known before the copy.
    m_drives.fs().refresh_drives();
    m_drives.make_folder("C:\\Quelle\\Ordner");
    for (int i = 1; i <= 8; ++i)
        m_drives.make_file(
            {.path = QString("C:\\Quelle\\Ordner\\teil%1.bin").arg(i), .size = 200 * 1024});
    m_selected[0] = {"Ordner"};
    m_typed = "E:\\";
    copy_command(m_context);

    EXPECT_TRUE(m_error_headings.isEmpty());
    const QStringList copied = test::host_tree(stick + "/Ordner");
    ASSERT_FALSE(copied.isEmpty());
    ASSERT_LT(copied.size(), 8);
    // Every file that appears in the target must be complete, with the same bytes as its source.
    for (const QString& name : copied)
        EXPECT_EQ(m_drives.content("E:\\Ordner\\" + name),
                  m_drives.content("C:\\Quelle\\Ordner\\" + name))
            << "no part of a file is left";
    ASSERT_EQ(m_desktop.messages().size(), 1);
    const QString text = m_desktop.messages()[0].text;
    EXPECT_TRUE(
        text.startsWith(QString("%1 Dateien wurden nicht kopiert:\n\n").arg(8 - copied.size())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("teil8.bin (Datenträger ist voll)")))
        << text.toStdString();
    EXPECT_EQ(tree("C:\\Quelle\\Ordner").size(), 8) << "the source stays";
}

TEST_F(CopyCommandTest, ADropCopiesIntoTheFolderUnderThePointerOrElseIntoThePanesFolder) {
    struct Case {
        QString hovered;
        DropChoice choice;
        QString target; // empty: nothing copied
        bool source_stays;
    };
    const Case cases[] = {
        {"Sub", DropChoice::copy, "D:\\Ziel\\Sub\\a.txt", true},
        {"", DropChoice::copy, "D:\\Ziel\\a.txt", true},
        {"f.txt", DropChoice::copy, "D:\\Ziel\\a.txt", true}, // a file item takes nothing in
        {"Sub", DropChoice::move, "D:\\Ziel\\Sub\\a.txt", false},
        {"Sub", DropChoice::cancel, "", true},
    };
    for (const Case& c : cases) {
        // Recreates the source and removes earlier targets so each case starts alike.
        m_drives.make_file("C:\\Quelle\\a.txt", "a.txt");
        QFile::remove(m_drives.host("D:\\Ziel\\a.txt"));
        QFile::remove(m_drives.host("D:\\Ziel\\Sub\\a.txt"));
        m_shown.clear();
        m_listed.clear();
        m_state.active_pane = 1;
        m_selected = {QStringList{"a.txt"}, QStringList{"f.txt"}};

        drop_onto_pane(m_context, 0, 1, c.hovered, c.choice);

        EXPECT_EQ(m_state.active_pane, 0) << c.hovered.toStdString();
        EXPECT_EQ(m_state.drop_pane, 1);
        EXPECT_FALSE(m_shown.contains("Form10")) << "the dialog is never shown on this way";
        if (c.target.isEmpty()) {
            EXPECT_TRUE(m_shown.isEmpty());
            EXPECT_TRUE(m_listed.isEmpty());
            EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"Sub", "f.txt"}));
        } else {
            EXPECT_EQ(m_drives.content(c.target), "a.txt") << c.target.toStdString();
            EXPECT_EQ(m_listed, both_panes_listed);
        }
        EXPECT_EQ(m_drives.host_exists("C:\\Quelle\\a.txt"), c.source_stays);
    }
    // Drop menu entry names map to the three choices; any other name gives no choice.
    EXPECT_EQ(drop_choice("k4_kopieren"), DropChoice::copy);
    EXPECT_EQ(drop_choice("k4_verschieben"), DropChoice::move);
    EXPECT_EQ(drop_choice("k4_abbrechen"), DropChoice::cancel);
    EXPECT_EQ(drop_choice("k2_öffnen"), std::nullopt);
}

TEST_F(CopyCommandTest, TheDestinationDialogAsLaidOut) {
    Form10 form(m_context);
    EXPECT_EQ(form.windowTitle(), "Kopieren nach");
    EXPECT_EQ(form.Label1->text(),
              "Geben Sie den Pfad ein, in den die Objekte kopiert werden sollen.");
    EXPECT_EQ(form.Check1->text(), "&Datei(en) verschieben");
    EXPECT_EQ(form.Command1->text(), "Ok");
    EXPECT_TRUE(form.Command1->isDefault());
    EXPECT_EQ(form.Command2->text(), "Abbrechen");
    EXPECT_EQ(form.Command3->text(), QString::fromUtf8("&Ziel auswählen..."));
    form.show();
    // Abbrechen only hides the dialog and opens no other window.
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(CopyCommandTest, TheFolderChooserStandsOnTheTypedPathAndWritesTheChosenFolderBack) {
    m_drives.make_folder("D:\\Ziel\\Sub\\Tiefer");
    m_drives.make_folder("D:\\Ziel\\Andere");
    Form10 form(m_context);
    QStringList lines;
    std::function<void(Form61&)> choose;
    m_desktop.on_show_modal([&](QWidget& window) {
        auto& chooser = dynamic_cast<Form61&>(window);
        EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("Ziel auswählen"));
        lines.clear();
        for (int row = 0; row < chooser.Dir1->count(); ++row)
            lines << chooser.Dir1->item(row)->text().trimmed();
        choose(chooser);
        return 0;
    });

    form.Combo1->setEditText("D:\\Ziel\\Sub");
    m_state.dialog_result = "abbr";
    choose = [](Form61& chooser) {
        EXPECT_EQ(chooser.Drive1->currentData().toString(), "D");
        EXPECT_EQ(chooser.folder(), "D:\\Ziel\\Sub");
        // Row 3 follows D:\, Ziel and Sub in the list, so it is Tiefer.
        chooser.Dir1->setCurrentRow(3); // Tiefer
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    };
    form.command3_click();
    EXPECT_EQ(lines, (QStringList{"D:\\", "Ziel", "Sub", "Tiefer"}));
    EXPECT_EQ(form.Combo1->currentText(), "D:\\Ziel\\Sub\\Tiefer");
    EXPECT_EQ(m_state.dialog_result, "");

    // A text that is no path leaves the chooser on the current folder; "Abbrechen" changes
    // nothing; another drive shows that drive's current folder.
    form.Combo1->setEditText("Unsinn");
    choose = [](Form61& chooser) {
        EXPECT_EQ(chooser.folder(), "C:\\Quelle");
        chooser.Drive1->setCurrentIndex(chooser.Drive1->findData("D"));
        // Switching to drive D shows that drive's current folder, its root here.
        EXPECT_EQ(chooser.folder(), "D:\\");
        QTest::mouseClick(chooser.Command2, Qt::LeftButton);
    };
    form.command3_click();
    EXPECT_EQ(lines, (QStringList{"C:\\", "Quelle"}));
    EXPECT_EQ(form.Combo1->currentText(), "Unsinn");

    // A double-click opens a folder; "Ok" without a highlighted line takes the open one.
    form.Combo1->setEditText("D:\\");
    choose = [](Form61& chooser) {
        // Item 1 is Ziel under D:\. A double-click opens it, so the folder becomes D:\Ziel.
        emit chooser.Dir1->itemDoubleClicked(chooser.Dir1->item(1));
        EXPECT_EQ(chooser.folder(), "D:\\Ziel");
        // With no highlighted row, Ok takes the folder that is open.
        chooser.Dir1->setCurrentRow(-1);
        chooser.command1_click();
    };
    form.command3_click();
    EXPECT_EQ(lines, (QStringList{"D:\\", "Ziel"}));
    EXPECT_EQ(form.Combo1->currentText(), "D:\\Ziel");
}

} // namespace zr
