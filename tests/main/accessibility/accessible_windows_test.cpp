/*
 * Checks that the windows a screen reader can reach give each input control a name.
 * ListedMainWindow builds the main window over C: and D:, with both panes listed and notiz.txt
 * selected. AccessibleWindows replaces the modal loop with a hook that shows each modal window,
 * walks every visible window, runs the case's action for that window by object name, and hides it
 * again. Each WindowCase opens its windows through a menu command or by building them. The test
 * then requires each named form to have been read and no control to lack a name.
 * MainWindowControls and PaneNames check the names, roles and press actions of single main-window
 * controls.
 */
#include "main/fileops/form52.h"
#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/menu_strip.h"
#include "main/panes/pane_list.h"
#include "main/panes/toolbar.h"
#include "main/startup/form3.h"
#include "main/startup/form30.h"
#include "main/startup/form39.h"
#include "main/startup/form44.h"
#include "main/startup/form6.h"
#include "main/tools/form53.h"

#include "tests/support/accessibility_walk.h"
#include "tests/support/main_window_harness.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace zr {

namespace {

using test::AccessibilityWalk;
using test::MainWindowHarness;

// Declared ahead because WindowCase's open callback takes the fixture before the fixture is
// defined.
class AccessibleWindows;

struct WindowCase {
    const char* name;
    // The windows the case must have read.
    QStringList windows;
    // Runs against the fixture; it usually fills inside first and then runs what shows the modal
    // windows.
    std::function<void(AccessibleWindows&)> open;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const WindowCase& window_case, std::ostream* out) {
    *out << window_case.name;
}

// The main window over two drives, both panes listed and a file selected.
class ListedMainWindow {
public:
    ListedMainWindow() {
        h.drives.make_folder(QStringLiteral("C:\\Daten"));
        h.drives.make_file(QStringLiteral("C:\\Daten\\notiz.txt"), "Hallo\r\n");
        h.drives.make_file(QStringLiteral("D:\\auf-d.txt"), "D\r\n");
        h.show();
        // nav_ordner runs before the panes are listed. Pane 0 is listed last, with C:\Daten\, and
        // it holds the selection.
        h.run("nav_ordner");
        h.list(1, QStringLiteral("D:\\"));
        h.list(0, QStringLiteral("C:\\Daten\\"));
        h.select(0, {QStringLiteral("notiz.txt")});
    }

    MainWindowHarness h;
};

// Every modal window is read while it shows, then handed what the case wants done in it, then
// closed.
class AccessibleWindows : public ListedMainWindow, public ::testing::TestWithParam<WindowCase> {
public:
    AccessibleWindows() {
        // The window is shown so that the walk finds it, and hidden afterwards. Returning 0 gives
        // the caller its modal result without anyone closing the window.
        h.desktop.on_show_modal([this](QWidget& window) {
            window.show();
            walk.walk_visible_windows();
            // A window with no entry gets an empty function from value(), which tests false, so
            // the window is only read.
            if (const auto act = inside.value(window.objectName()))
                act(window);
            window.hide();
            return 0;
        });
    }

    // Clicks the window's button of that object name.
    static void click(QWidget& window, const char* button) {
        // An ASSERT inside a void helper only leaves this helper, and the case goes on running.
        auto* found = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }

    // Shows a window the program shows without asking, reads it, and closes it.
    void read_shown(QWidget& window) {
        window.show();
        walk.walk_visible_windows();
        window.close();
    }

    AccessibilityWalk walk;
    // What to do inside a modal window, by its object name, once it has been read.
    QMap<QString, std::function<void(QWidget&)>> inside;
};

using T = AccessibleWindows;

// Each case gives a name, the forms that must show up in walk.controls(), and the action that
// opens them.
const WindowCase window_cases[] = {
    {"MainWindow", {"Form4"}, [](T&) {}},
    {"Configuration",
     {"Form3", "Form21", "Form70", "Form25", "Form51"},
     [](T& t) {
         t.inside["Form3"] = [](QWidget& w) {
             T::click(w, "Command1");
             T::click(w, "Command7");
         };
         t.inside["Form70"] = [](QWidget& w) { T::click(w, "Command8"); };
         t.inside["Form25"] = [](QWidget& w) { T::click(w, "Command3"); };
         // Called directly rather than through a menu command.
         show_configuration(t.h.state, t.h.services, t.h.window().Inet1, &t.h.window());
     }},
    {"CopyDestinationAndProgress",
     {"Form10", "Form61", "Form14"},
     [](T& t) {
         t.inside["Form10"] = [](QWidget& w) {
             T::click(w, "Command3");
             T::click(w, "Command1");
         };
         t.h.run("kopierennach_anderesziel");
     }},
    {"FileProperties", {"Form13"}, [](T& t) { t.h.run("datei_eigenschaften"); }},
    {"Delete", {"Form19"}, [](T& t) { t.h.run("datei_löschen"); }},
    {"RepeatAfterError",
     {"Form52"},
     [](T& t) {
         t.h.state.error_choice = 61;
         ask_to_repeat(t.h.state, t.h.desktop, &t.h.window());
     }},
    {"Unpack",
     {"Form7"},
     [](T& t) {
         // The pane is listed again after the archive is added, so archiv.zip appears and can be
         // selected for zip_entpacken.
         ASSERT_TRUE(t.h.window().zr4zip.add(
             QStringLiteral("C:\\Daten\\"), QStringLiteral("notiz.txt"),
             QStringLiteral("C:\\Daten\\"), QStringLiteral("archiv.zip"), QString()));
         t.h.list(0, QStringLiteral("C:\\Daten\\"));
         t.h.select(0, {QStringLiteral("archiv.zip")});
         t.h.run("zip_entpacken");
     }},
    {"CompareFiles", {"Form56"}, [](T& t) { t.h.run("datei_vergleichen"); }},
    {"Search",
     {"Form23"},
     [](T& t) {
         t.h.run("suchen_nachdateien");
         // Walked here while the search window still shows after the command has returned.
         t.walk.walk_visible_windows();
     }},
    {"GroupSelection", {"Form45"}, [](T& t) { t.h.run("ansicht_gruppeauswählen"); }},
    {"UploadAndProgress",
     {"Form43", "Form54"},
     [](T& t) {
         t.inside["Form43"] = [](QWidget& w) {
             auto* server = w.findChild<QLineEdit*>(QStringLiteral("Text1"));
             ASSERT_NE(server, nullptr);
             // Text1 gets a server name before Command1 is clicked; the case expects Form54 to be
             // read after Form43.
             server->setText(QStringLiteral("ftp.example.invalid"));
             T::click(w, "Command1");
         };
         t.h.run("kopierennach_insinternet");
     }},
    {"Editor",
     {"Form58"},
     [](T& t) {
         t.h.run("datei_bearbeiten");
         t.walk.walk_visible_windows();
         // The editor does not go through the modal hook, so it is read here and then closed by
         // object name so that it does not stay among the top-level windows.
         for (QWidget* window : QApplication::topLevelWidgets())
             if (window->objectName() == u"Form58")
                 window->close();
     }},
    {"DriveTools",
     {"Form34", "Form42", "Form17"},
     [](T& t) {
         // Each command shows its own modal window, and the hook reads it.
         t.h.run("extras_kopieren");
         t.h.run("extras_datenträgerformatieren");
         t.h.run("extras_umbenennen");
     }},
    {"AboutAndLeaving",
     {"Form6", "Form44"},
     [](T& t) {
         // About and leaving windows are built directly and read through read_shown, which closes
         // them.
         Form6 about(&t.h.window());
         t.read_shown(about);
         Form44 leaving(&t.h.window());
         t.read_shown(leaving);
     }},
    {"StartWindows",
     {"Form39", "Form30", "Form53"},
     [](T& t) {
         // Two settings files exist before Form39 loads, so its list has entries when it is read;
         // the result of load is not used.
         t.h.drives.make_file(QStringLiteral("C:\\Zonderel\\settings.1"), "");
         t.h.drives.make_file(QStringLiteral("C:\\Zonderel\\settings.2"), "");
         Form39 profiles(t.h.state, t.h.services);
         (void)profiles.load();
         t.read_shown(profiles);
         Form30 start;
         t.read_shown(start);
         Form53 battery(t.h.state, t.h.data.SysInfo1, t.h.desktop);
         t.read_shown(battery);
     }},
};

TEST_P(AccessibleWindows, EveryControlThatTakesInputHasAName) {
    GetParam().open(*this);
    // A final walk catches windows still visible after open; controls() maps each form's name to
    // the number of controls read in it.
    walk.walk_visible_windows();
    for (const QString& window : GetParam().windows)
        EXPECT_TRUE(walk.controls().contains(window)) << window.toStdString() << " not read";
    // The 16 picture buttons of the bars, the drive box, the address line and the two lists.
    EXPECT_GE(walk.controls().value(QStringLiteral("Form4")), 20);
    EXPECT_TRUE(walk.unnamed().isEmpty()) << "without a name:\n"
                                          << walk.unnamed().join(u'\n').toStdString();
}

// The name generator makes each case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(Windows, AccessibleWindows, ::testing::ValuesIn(window_cases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

class MainWindowControls : public ListedMainWindow, public ::testing::Test {
protected:
    static QAccessibleInterface& read(QObject* control) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
        EXPECT_NE(read, nullptr);
        return *read;
    }
    static QString name(QObject* control) { return read(control).text(QAccessible::Name); }
    // A control counts as pressable only when its action interface lists the standard press
    // action.
    static bool can_be_pressed(QObject* control) {
        QAccessibleActionInterface* actions = read(control).actionInterface();
        return actions &&
               actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(MainWindowControls, PictureButtonsAreButtonsNamedByTheirCaptions) {
    Form4& w = h.window();
    const QStringList titles{"Datei",    "Ansicht", QString::fromUtf8("Datenträger"),
                             "Optionen", "Gehe zu", "?"};
    // The menu-strip buttons are checked in index order against their six captions.
    for (int index = 0; index < MenuStrip::button_count; ++index) {
        QWidget* button = w.Sym2->menue_1[std::size_t(index)];
        EXPECT_EQ(read(button).role(), QAccessible::Button) << index;
        EXPECT_EQ(name(button), titles[index]);
        EXPECT_TRUE(can_be_pressed(button)) << index;
    }
    QStringList tips;
    // The toolbar buttons are taken in screen_order rather than array order, so tips follows what
    // is on screen.
    for (const int index : Toolbar::screen_order()) {
        QWidget* button = w.Sym1->Symb[std::size_t(index)];
        EXPECT_EQ(read(button).role(), QAccessible::Button) << index;
        // A picture button's accessible name is its tooltip.
        EXPECT_EQ(name(button), button->toolTip());
        EXPECT_TRUE(can_be_pressed(button)) << index;
        tips << name(button);
    }
    EXPECT_EQ(tips,
              QStringList({QString::fromUtf8("Öffnen"), "Kopieren", QString::fromUtf8("Löschen"),
                           "Drucken", "Anzeigen", "DOS-Eingabeaufforderung", "CD-Wiedergabe",
                           "Gehe zu Internetadresse", "Upload (FTP)", "Hilfe"}));
    EXPECT_EQ(name(w.Sym2), QString::fromUtf8("Menüleiste"));
    EXPECT_EQ(name(w.Sym1), "Symbolleiste");
}

// A screen reader's press ends in the button's click, which must do what the mouse does.
TEST_F(MainWindowControls, PressingAPictureButtonActsAsTheMouseDoes) {
    Form4& w = h.window();
    // Button 8 of Symb is clicked in code, the way a press arrives, and must ask for exactly one
    // input through the desktop.
    auto* internet_address = qobject_cast<QAbstractButton*>(w.Sym1->Symb[8]);
    ASSERT_NE(internet_address, nullptr);
    internet_address->click();
    ASSERT_EQ(h.desktop.inputs().size(), 1);

    auto* go_to = qobject_cast<QAbstractButton*>(w.Sym2->menue_1[4]);
    ASSERT_NE(go_to, nullptr);
    go_to->click();
    // Menu 4 belongs to strip button 4: the click shows it and leaves that frame pressed. It is
    // hidden so that it does not stay open after the test.
    QMenu* menu = w.menus().strip_menus()[4];
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(w.Sym2->frame(4), MenuStrip::Frame::pressed);
    menu->hide();
}

TEST_F(MainWindowControls, AddressRowAndStatusLineAreNamed) {
    Form4& w = h.window();
    EXPECT_EQ(name(w.Text1), QString::fromUtf8("Ausführen"));
    // Qt on Linux reads a combo box's value out as its name; the name is there for the rest.
    EXPECT_EQ(w.Drive1->accessibleName(), "Laufwerk");
    EXPECT_EQ(name(w.Statusbar1), "Statusleiste");
    // Checked as non-empty so that the next equality cannot pass on two empty strings.
    EXPECT_FALSE(w.Label4->text().isEmpty());
    EXPECT_EQ(name(w.Label4), w.Label4->text());
}

// A pane is named by its caption, both views alike, and before its first listing by what it is.
TEST(PaneNames, FollowTheCaption) {
    MainWindowHarness h;
    h.drives.make_folder(QStringLiteral("D:\\Archiv"));
    Form4& w = h.show();
    // Gives the names of the list view and the details view of one pane.
    const auto names = [&w](int pane) {
        const PaneList& list = *w.ListView1[std::size_t(pane)];
        return QStringList{
            QAccessible::queryAccessibleInterface(list.list_view())->text(QAccessible::Name),
            QAccessible::queryAccessibleInterface(list.details_view())->text(QAccessible::Name)};
    };
    // Before the first listing, each pane is named by what it is.
    EXPECT_EQ(names(0), QStringList({"Dateifenster", "Dateifenster"}));
    EXPECT_EQ(names(1), QStringList({"Zweites Dateifenster", "Zweites Dateifenster"}));
    h.run("nav_ordner");
    h.list(1, QStringLiteral("D:\\Archiv\\"));
    h.list(0, QStringLiteral("C:\\"));
    // Label12 holds the pane's caption; once it shows the folder, both view names follow it.
    EXPECT_EQ(w.Label12[1]->text(), "D:\\Archiv\\");
    EXPECT_EQ(names(1), QStringList({"D:\\Archiv\\", "D:\\Archiv\\"}));
    EXPECT_EQ(names(0), QStringList({"C:\\", "C:\\"}));
}

} // namespace

} // namespace zr
