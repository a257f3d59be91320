/*
 * Tests for Form52, the error dialog that asks whether to repeat a failed action.
 * ProgramState::error_choice carries the error code into the constructor, which resets it to 0,
 * and the answer comes back in the same field. The code selects the description text and whether
 * an extra button is shown, which also sets the dialog height.
 */
#include "main/fileops/form52.h"
#include "main/startup/program_state.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zr {

TEST(Form52, TextsAndSizeFollowTheCode) {
    struct Case {
        int code;
        const char* description;
        const char* extra; // null: no extra button
    };
    // 61 and 57 bring an extra button; 75 brings a description only and 76 neither.
    const Case cases[] = {
        {61, "Datenträger ist voll.", "&Speicher freigeben"},
        {57, "Fehler beim Schreiben auf Datenträger.", "&Datenträger prüfen"},
        {75, "Fehler beim Zugriff auf Pfad/Datei.", nullptr},
        {76, "", nullptr},
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.error_choice = c.code;
        Form52 dialog(state);
        EXPECT_EQ(state.error_choice, 0);
        EXPECT_EQ(dialog.windowTitle(), "Fehler");
        EXPECT_EQ(dialog.Label1->text(), QString("Fehler %1:").arg(c.code));
        EXPECT_EQ(dialog.Label2->text(), QString::fromUtf8(c.description));
        EXPECT_EQ(dialog.Label3->text(), QString::fromUtf8("Möchten Sie die Aktion wiederholen ?"));
        EXPECT_EQ(dialog.Command3->isVisibleTo(&dialog), c.extra != nullptr) << c.code;
        if (c.extra) {
            EXPECT_EQ(dialog.Command3->text(), QString::fromUtf8(c.extra));
        }
        // The height is 3060 / 15 = 204 without the extra button and (3060 + 375) / 15 = 229 with
        // it.
        EXPECT_EQ(dialog.height(), (c.extra ? 3060 + 375 : 3060) / 15) << c.code;
    }
}

TEST(Form52, EnterRepeatsEscapeAndTheExtraButtonDoNot) {
    struct Case {
        Qt::Key key;
        int answer;
    };
    for (const Case& c : {Case{Qt::Key_Return, 1}, Case{Qt::Key_Escape, 0}}) {
        ProgramState state;
        state.error_choice = 61;
        Form52 dialog(state);
        dialog.show();
        // The extra button does not close the dialog or set an answer.
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, c.key);
        EXPECT_FALSE(dialog.isVisible());
        // Return answers 1 to repeat and Escape 0.
        EXPECT_EQ(state.error_choice, c.answer);
    }
}

} // namespace zr
