/*
 * Checks that assistive technology can use the help window. Every control that takes input must
 * carry an accessible name. The two picture buttons must report the button role and their
 * captions, and a programmatic click must copy just as a mouse press does. The fixture builds a
 * temporary C drive holding only the program folder, plus a scripted desktop and a Form1 that
 * loads topic "03" and is shown. Showing it matters because the accessibility walk only visits
 * visible windows. No help file is written, so the window starts with nothing to list or show.
 */
#include "helpviewer/form1.h"

#include "tests/support/accessibility_walk.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace zr {

namespace {

class AccessibleHelpWindow : public testing::Test {
protected:
    // The members are built before this body runs, so the drive, the desktop and the window
    // already exist when the folder is made and the topic is loaded.
    AccessibleHelpWindow() {
        m_drives.make_folder(QStringLiteral("C:\\Zonderel"));
        m_window.load(QStringLiteral("03"));
        m_window.show();
    }

    test::TempDrives m_drives{"C"};
    test::ScriptedDesktop m_desktop;
    // Form1 keeps references to the drive's file system and to the desktop, so these two members
    // must stay declared before it.
    Form1 m_window{m_drives.fs(), m_desktop, QStringLiteral("C:\\Zonderel\\")};
};

} // namespace

TEST_F(AccessibleHelpWindow, EveryControlThatTakesInputHasAName) {
    test::AccessibilityWalk walk;
    walk.walk_visible_windows();
    // The two picture buttons, the topic list and the text.
    EXPECT_GE(walk.controls().value(QStringLiteral("Form1")), 4);
    EXPECT_TRUE(walk.unnamed().isEmpty()) << "without a name:\n"
                                          << walk.unnamed().join(u'\n').toStdString();
}

// A screen reader's press ends in the button's click, which must do what the mouse does.
TEST_F(AccessibleHelpWindow, PictureButtonsAreButtonsThatActAsTheMouseDoes) {
    const QStringList captions{QStringLiteral("Kopieren"), QStringLiteral("Drucken")};
    // Index 0 is the copy button and index 1 the print button, matching the captions above.
    for (int index = 0; index < 2; ++index) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(m_window.sym[index]);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), QAccessible::Button);
        EXPECT_EQ(read->text(QAccessible::Name), captions[index]);
    }
    // No help file exists, so text is put into the box by hand; otherwise the click would copy an
    // empty string and prove nothing.
    m_window.RichTextBox1->setPlainText(QStringLiteral("Zwei Bereiche."));
    auto* copy = qobject_cast<QAbstractButton*>(m_window.sym[0]);
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(m_desktop.clipboard_text(), "Zwei Bereiche.");
}

} // namespace zr
