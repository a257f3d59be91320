/*
 * Drives the file-search window through the main window and checks what a user would see. Each
 * test builds drives C: and D: in a harness, opens the window from its menu action, and usually
 * searches D: through the pattern box and the search button. Some tests hook the harness's event
 * pumps to act while a search is still running. A test then reads the window's controls, its
 * result model, or what the harness recorded: the navigation target, the launched command lines
 * and the message boxes. A closed window is only gone after posted deferred deletes are flushed,
 * so tests flush them before checking that the main window has let it go.
 */
#include "main/fileops/search/form23.h"
#include "main/panes/form4.h"

#include "tests/support/main_window_harness.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Each test gets a fresh harness, so windows and files never carry over from one test to the next.
class Form23Test : public ::testing::Test {
protected:
    void SetUp() override {
        m_main.drives.make_folder("C:\\Daten");
        m_main.show();
        m_main.drives.make_folder("D:\\Briefe");
        m_main.drives.make_file({.path = "D:\\Briefe\\brief.doc",
                                 .size = 2500000,
                                 .modified = QDateTime(QDate(2001, 3, 5), QTime(9, 7, 33))});
        m_main.drives.make_file("D:\\Briefe\\notiz.txt");
        m_main.drives.make_file("D:\\liesmich.doc");
        // Listing C:\Daten in pane 0 makes C the current drive, which is the drive the search
        // window is expected to start on and return to.
        m_main.list(0, "C:\\Daten");
    }

    // Running the menu action again does not make a second window; the same one comes back, as the
    // first test checks.
    Form23& open() {
        m_main.run("suchen_nachdateien");
        Form23* window = m_main.window().file_search().window();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Searches drive D: for the pattern.
    Form23& search_d(const QString& pattern) {
        Form23& window = open();
        // The drive is picked by its item data, the bare letter, not by its position in the list.
        window.drvList->setCurrentIndex(window.drvList->findData(QStringLiteral("D")));
        window.txtSearchSpec->setText(pattern);
        QTest::mouseClick(window.cmdSearch, Qt::LeftButton);
        return window;
    }
    // Gives the display text of every column of one result row, in column order.
    QStringList row_texts(const Form23& window, int row) {
        QStringList texts;
        const QAbstractItemModel& model = window.results();
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        return texts;
    }
    // Reads the full paths straight from the model's rows rather than from the displayed text.
    QStringList paths(const Form23& window) {
        QStringList result;
        for (int row = 0; row < window.results().rowCount(); ++row)
            result << window.results().row(row).path;
        return result;
    }

    // The string lists the drive letters the harness provides.
    test::MainWindowHarness m_main{"CD"};
};

} // namespace

TEST_F(Form23Test, ShowsBesideTheMainWindowAndListsWhatItFinds) {
    Form23& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    // The window is not modal, so the main window must stay enabled while it is open.
    EXPECT_TRUE(m_main.window().isEnabled());
    EXPECT_EQ(window.windowTitle(), "Suchen");
    EXPECT_EQ(window.TabStrip1->tabText(0), "Allgemein");
    EXPECT_EQ(window.lblCriteria->text(), "&Name:");
    EXPECT_EQ(window.Label1->text(), "Suchen &in:");
    EXPECT_EQ(window.txtSearchSpec->text(), "*.*");
    EXPECT_EQ(window.drvList->currentData().toString(), "C");
    EXPECT_EQ(window.cmdSearch->text(), "&Suchen");
    EXPECT_TRUE(window.cmdSearch->isDefault());
    EXPECT_EQ(window.cmdExit->text(), QString::fromUtf8("S&chließen"));
    EXPECT_EQ(window.Command1->text(), "&Hilfe");
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers << window.results().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headers, (QStringList{"Name", QString::fromUtf8("Größe"), "Typ",
                                    QString::fromUtf8("Zuletzt geändert")}));

    // The pattern box selects its whole text when it gets the focus.
    QApplication::setActiveWindow(&window);
    // The selection is cleared first, so only the focus-in can have selected the text; the window
    // must be active or the focus event is not delivered.
    window.txtSearchSpec->deselect();
    window.txtSearchSpec->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.txtSearchSpec->selectedText(), "*.*");

    search_d("*.doc");
    ASSERT_EQ(window.results().rowCount(), 2);
    // 2,500,000 bytes divided by 1024 is 2441.4, which matches the expected size text " 2.441"
    // with a dot grouping the thousands; the time keeps hours and minutes and drops the 33
    // seconds.
    EXPECT_EQ(row_texts(window, 0),
              (QStringList{"D:\\Briefe\\brief.doc", " 2.441", "Datei", "05.03.2001 09:07"}));
    EXPECT_EQ(row_texts(window, 1)[0], "D:\\liesmich.doc");
    // After a search the search button offers a new search, and the cancel button reads as a close
    // button again.
    EXPECT_EQ(window.cmdSearch->text(), "&Neue Suche");
    EXPECT_EQ(window.cmdExit->text(), QString::fromUtf8("S&chließen"));
    // A second use of the menu item shows the same window.
    EXPECT_EQ(&open(), &window);
}

TEST_F(Form23Test, DoubleClickOpensTheRowThroughTheMainWindow) {
    Form23& window = search_d("*.doc");
    ASSERT_GE(window.results().rowCount(), 1);
    QTreeView& list = *window.ListView1;
    // Letting pending events run first lays out the view, so visualRect gives the row's real place
    // on screen.
    QCoreApplication::processEvents();
    const QRect row = list.visualRect(window.results().index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    // A double-click is expected to both navigate the main window to the file and launch a command
    // line that quotes the path.
    EXPECT_EQ(m_main.state.navigate_target, "D:\\Briefe\\brief.doc");
    EXPECT_TRUE(m_main.launcher.command_lines().contains("explorer \"D:\\Briefe\\brief.doc\""));
}

TEST_F(Form23Test, CancelKeepsTheRowsFoundSoFar) {
    m_main.drives.make_folder("D:\\Alt");
    m_main.drives.make_file("D:\\Alt\\alt.doc");
    Form23& window = open();
    // Pump 1 is D:\, pump 2 D:\Briefe (the last folder comes first), pump 3 D:\Alt.
    m_main.desktop.at_pump(3, [&] {
        // While the search runs, the close button reads as cancel and the drive list is locked.
        EXPECT_EQ(window.cmdExit->text(), "Abbrechen");
        EXPECT_FALSE(window.drvList->isEnabled());
        QTest::mouseClick(window.cmdExit, Qt::LeftButton);
    });
    search_d("*.doc");
    // Cancelling stops the search but leaves the window open.
    EXPECT_TRUE(window.isVisible());
    // D:\Briefe was searched before the cancel, D:\Alt was not, so only brief.doc is kept.
    EXPECT_EQ(paths(window), QStringList{"D:\\Briefe\\brief.doc"});
    EXPECT_EQ(window.cmdSearch->text(), "&Neue Suche");
    EXPECT_EQ(window.cmdExit->text(), QString::fromUtf8("S&chließen"));
    EXPECT_TRUE(window.drvList->isEnabled());
}

TEST_F(Form23Test, ClosingDuringTheSearchClosesOnceItHasReturned) {
    m_main.drives.make_folder("D:\\Alt");
    m_main.drives.make_file("D:\\Alt\\alt.doc");
    Form23* window = &open();
    // Starts true so the test only passes if the callback ran and saw the window still visible.
    bool closed_in_loop = true;
    m_main.desktop.at_pump(2, [&] {
        window->close();
        // Closing inside the search loop must not hide the window at once; the close takes effect
        // once the search has returned.
        closed_in_loop = !window->isVisible();
    });
    search_d("*.doc");
    EXPECT_FALSE(closed_in_loop);
    EXPECT_FALSE(window->isVisible());
    // The window is deleted later, so deferred deletes must be flushed before the main window can
    // drop it; the pointer is not used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_main.window().file_search().window(), nullptr);
    // The next use starts afresh.
    Form23& fresh = open();
    // A new window is built, so no rows or button text carry over from the closed one.
    EXPECT_EQ(fresh.results().rowCount(), 0);
    EXPECT_EQ(fresh.cmdSearch->text(), "&Suchen");
}

TEST_F(Form23Test, NewSearchClearsTheRowsAndCloseUnloads) {
    Form23& window = search_d("*.txt");
    EXPECT_EQ(paths(window), QStringList{"D:\\Briefe\\notiz.txt"});
    // Pressed while it reads as new search, the button clears the rows instead of searching again.
    QTest::mouseClick(window.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(window.results().rowCount(), 0);
    EXPECT_EQ(window.cmdSearch->text(), "&Suchen");
    // Back on the current folder's drive, as the main window left it.
    EXPECT_EQ(window.drvList->currentData().toString(), "C");
    QTest::mouseClick(window.cmdExit, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // Closing hides the window and schedules its deletion; flushing deferred deletes lets the main
    // window forget it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_main.window().file_search().window(), nullptr);
}

TEST_F(Form23Test, HelpShowsTopic14OnlyWithAHelpFile) {
    Form23& window = open();
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    ASSERT_EQ(m_main.desktop.messages().size(), 1);
    // Without the help file, a critical error box names the missing file and no guide is launched.
    EXPECT_EQ(m_main.desktop.messages()[0].text, "Die Datei Zonderel.HLP wurde nicht gefunden.");
    EXPECT_EQ(m_main.desktop.messages()[0].title, "Fehler");
    EXPECT_EQ(m_main.desktop.messages()[0].icon, MessageIcon::critical);
    // The message spells the extension in capitals but the file is made in lower case, so the
    // lookup is expected to ignore case.
    m_main.drives.make_file("C:\\Zonderel\\Zonderel.hlp", "Hilfe");
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(m_main.launcher.command_lines().last(), "C:\\Zonderel\\zrguide.exe 14");
}

TEST_F(Form23Test, TheListTakesTheFreeSpace) {
    Form23& window = open();
    QCoreApplication::processEvents();
    const QSize before = window.ListView1->size();
    window.resize(window.size() + QSize(200, 150));
    QCoreApplication::processEvents();
    // The list is expected to take the whole growth in both directions, so no other widget may
    // stretch.
    EXPECT_EQ(window.ListView1->size(), before + QSize(200, 150));
}

} // namespace zr
