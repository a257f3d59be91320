/*
 * Drives QtDesktop's real Qt dialogs from timers that fire once each modal loop is running, and
 * answers them by code or by key. One test checks that a save dialog asks before an existing file
 * only when confirm_overwrite is set. The other checks that Enter in a question takes its default
 * button.
 */
#include "common/linux_dos_fs.h"
#include "common/qt_desktop.h"

#include "tests/support/temp_drives.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Picks host_path in the save dialog and presses its Ok; a question that comes up is answered
// No and counted, and a dialog still open after that is cancelled.
std::optional<QString> save_existing_file(QtDesktop& desktop, const FileDialogRequest& request,
                                          const QString& host_path, int& questions) {
    // Runs inside the file dialog's modal loop, which save_file opens.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        // Queued before accept, so it fires inside the overwrite question's modal loop, if accept
        // opens one.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++questions;
                box->done(QMessageBox::No);
            }
        });
        dialog->selectFile(host_path);
        // A direct call, so accept runs now; with confirmation on, it blocks in the question box
        // until the inner timer answers it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        // After a No the dialog stays open; rejecting it makes save_file return nothing.
        if (dialog->isVisible())
            dialog->reject();
    });
    return desktop.save_file(request);
}

} // namespace

TEST(QtDesktopTest, ASaveDialogAsksBeforeAnExistingFileOnlyWhenTold) {
    test::TempDrives drives;
    drives.make_file("C:\\Archiv.zip", "PK");
    QtDesktop desktop(drives.fs());
    FileDialogRequest request;
    // The filter uses the form "description|pattern".
    request.filter = QStringLiteral("ZIP-Archive (*.zip)|*.zip");

    int questions = 0;
    EXPECT_EQ(save_existing_file(desktop, request, drives.host("C:\\Archiv.zip"), questions),
              std::nullopt)
        << "answered No";
    EXPECT_EQ(questions, 1);

    questions = 0;
    request.confirm_overwrite = false;
    EXPECT_EQ(save_existing_file(desktop, request, drives.host("C:\\Archiv.zip"), questions),
              std::optional<QString>("C:\\Archiv.zip"));
    EXPECT_EQ(questions, 0);
}

// Enter takes the default button: Yes, or No where a question must not be answered Yes lightly.
TEST(QtDesktopTest, EnterTakesTheDefaultButtonOfAQuestion) {
    test::TempDrives drives;
    QtDesktop desktop(drives.fs());
    const struct {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::yes_no, MessageAnswer::yes},
        {MessageButtons::yes_no_default_no, MessageAnswer::no},
    };
    for (const auto& c : cases) {
        bool pressed = false;
        // Finds the question box once its modal loop runs; if there is none, pressed stays false
        // and the check below fails.
        QTimer::singleShot(0, [&pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            pressed = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(
            desktop.message_box("Fortfahren ?", "Löschen", c.buttons, MessageIcon::exclamation),
            c.answer);
        // Ensures the answer came from the key press and not from a box that never showed.
        EXPECT_TRUE(pressed);
    }
}

} // namespace zr
