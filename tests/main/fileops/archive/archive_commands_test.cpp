/*
 * Exercises the pack and unpack commands on C: and D: drives kept in temporary host folders, and
 * checks the archives and folders they leave with the Info-ZIP programs run as peers. Each test
 * fills m_selected or scripts the desktop's file-dialog and message answers, then calls
 * pack_command or unpack_selected on one shared ArchiveContext. It then reads back what the
 * scripted desktop recorded: messages, file dialogs, busy depth and the listing count. Unpacking
 * opens Form7 modally. The fixture's modal hook records the form's list, target and selection,
 * then hands the form to m_on_form7, which a test sets to edit the form and press OK.
 */
#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/archive/form7.h"
#include "main/fileops/archive/pack_command.h"
#include "main/fileops/archive/unpack_command.h"
#include "main/fileops/archive/zip_control.h"
#include "main/fileops/in_use_refusal.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/archive/archive_peers.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/main/fileops/passes_in_use.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"
#include "common/services.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace zr {

namespace {

using test::run_peer;

class ArchiveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        file("C:\\Quelle\\a.txt", "Alpha");
        file("C:\\Quelle\\b.txt", "Bravo");
        file("C:\\Quelle\\Ordner\\c.txt", "Charlie");
        m_state.pane_folder = {"C:\\Quelle\\", "D:\\"};
        (void)m_drives.fs().change_directory("C:\\Quelle");
        // The snapshot is taken before m_on_form7 runs, so m_form7_entries, m_form7_target and
        // m_form7_all_selected show the form as the command opened it, not as a test changed it.
        m_desktop.on_show_modal([this](QWidget& window) {
            if (auto* form = qobject_cast<Form7*>(&window)) {
                m_form7_entries.clear();
                for (int row = 0; row < form->List1->count(); ++row)
                    m_form7_entries << form->List1->item(row)->text();
                m_form7_target = form->Text1->text();
                m_form7_all_selected = form->List1->selectedItems().size() == form->List1->count();
                if (m_on_form7)
                    m_on_form7(*form);
            }
            return 0;
        });
    }
    void TearDown() override {
        // Runs pending deferred deletions now, while the fixture's drives and desktop are still
        // alive, so no queued deletion runs after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes the parent folder first, so C:\Quelle\Ordner\c.txt creates C:\Quelle\Ordner before the
    // file; the content defaults to empty.
    void file(const QString& path, const QByteArray& content = {}) {
        m_drives.make_folder(path.left(path.lastIndexOf('\\')));
        m_drives.make_file(path, content);
    }
    QString host(const QString& dos) const { return m_drives.host(dos); }
    // An archive of files of C:\Quelle, made by Info-ZIP.
    void archive(const QString& dos_path, const QStringList& names) {
        // Runs zip -q -r with C:\Quelle's host folder as working directory, so names are stored
        // relative to it: Ordner becomes Ordner/ and Ordner/c.txt. A nonzero exit fails the test.
        ASSERT_EQ(
            run_peer("zip", QStringList{"-q", "-r", host(dos_path)} + names, host("C:\\Quelle"))
                .exit_code,
            0);
    }
    QStringList archive_names(const QString& dos_path) {
        // Stored names come one per line from unzip -Z1; SkipEmptyParts drops the empty piece
        // after the final newline.
        return run_peer("unzip", {"-Z1", host(dos_path)}).output.split('\n', Qt::SkipEmptyParts);
    }
    void press_ok(Form7& form) { QTest::mouseClick(form.Command1, Qt::LeftButton); }
    QList<MessageIcon> icons() const {
        // Collects the icon of each recorded message in order, for tests that check a whole
        // sequence of messages.
        QList<MessageIcon> all;
        for (const auto& message : m_desktop.messages())
            all << message.icon;
        return all;
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    Services m_services{m_drives.settings(), m_drives.fs(), m_launcher, m_desktop};
    ProgramState m_state;
    ZipControl m_zip{m_drives.fs()};
    QStringList m_selected;
    int m_listings = 0;
    // The selection callback ignores its pane number and returns m_selected. The second callback
    // only counts calls in m_listings, so tests see how often a command asked for the panes to be
    // listed again.
    ArchiveContext m_context{m_state, m_services, m_zip, [this](int) { return m_selected; },
                             [this] { ++m_listings; }};

    std::function<void(Form7&)> m_on_form7;
    QStringList m_form7_entries;
    QString m_form7_target;
    bool m_form7_all_selected = false;
};

} // namespace

// Packing a.txt and the folder Ordner into the new D:\Neu.zip stores the folder entry and its
// file. Packing b.txt into the same archive afterwards appends it after the three existing entries
// instead of replacing the archive.
TEST_F(ArchiveCommandTest, PackingMakesANewArchiveAndAddsToAnExistingOne) {
    m_selected = {"a.txt", "Ordner"};
    m_desktop.answer_files({"D:\\Neu.zip"});
    pack_command(m_context);

    ASSERT_EQ(m_desktop.file_dialogs().size(), 1);
    EXPECT_EQ(m_desktop.file_dialogs()[0].filter,
              "ZIP-Archive (*.zip)|*.zip|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(m_desktop.file_dialogs()[0].default_extension, "*.zip");
    EXPECT_FALSE(m_desktop.file_dialogs()[0].confirm_overwrite)
        << "packing adds, it never replaces";
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text, ArchiveMessages::packed());
    EXPECT_EQ(m_desktop.messages()[0].text,
              QString::fromUtf8("Die Dateien wurden zum ZIP-Archiv hinzugefügt."));
    EXPECT_EQ(m_desktop.messages()[0].title, "Dateien packen");
    EXPECT_EQ(m_desktop.messages()[0].icon, MessageIcon::exclamation);
    // A busy depth back at 0 shows every busy state the command entered was left again.
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    EXPECT_EQ(m_listings, 1);
    // navigate_target is the current folder without a trailing backslash, although the pane folder
    // is written as C:\Quelle\.
    EXPECT_EQ(m_state.navigate_target, "C:\\Quelle");
    // unzip -tq exits with 0 only when every entry tests fine.
    EXPECT_EQ(run_peer("unzip", {"-tq", host("D:\\Neu.zip")}).exit_code, 0);
    EXPECT_EQ(archive_names("D:\\Neu.zip"), (QStringList{"a.txt", "Ordner/", "Ordner/c.txt"}));

    m_selected = {"b.txt"};
    m_desktop.answer_files({"D:\\Neu.zip"});
    pack_command(m_context);
    EXPECT_EQ(m_desktop.messages().last().text, ArchiveMessages::packed());
    EXPECT_EQ(run_peer("unzip", {"-tq", host("D:\\Neu.zip")}).exit_code, 0);
    EXPECT_EQ(archive_names("D:\\Neu.zip"),
              (QStringList{"a.txt", "Ordner/", "Ordner/c.txt", "b.txt"}));
}

// With nothing selected, the command reports that and never opens the save dialog. With a
// selection but a cancelled dialog (the nullopt answer), it adds no second message, requests no
// listing and writes nothing to D:.
TEST_F(ArchiveCommandTest, PackingWithoutASelectionOrWithTheDialogCancelledDoesNothing) {
    pack_command(m_context);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text,
              QString::fromUtf8("Sie haben keine Dateien ausgewählt."));
    EXPECT_TRUE(m_desktop.file_dialogs().isEmpty());

    m_selected = {"a.txt"};
    m_desktop.answer_files({std::nullopt});
    pack_command(m_context);
    EXPECT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_listings, 0);
    EXPECT_EQ(test::host_tree(host("D:\\")), QStringList{});
}

// Named pipes are not packed, not even inside a selected folder. The message lists them with DOS
// backslashes, one per line after a blank line, Ordner\rohr2 before rohr, while the regular files
// still reach the archive.
TEST_F(ArchiveCommandTest, WhatWasNotAddedIsNamedInsteadOfReportedAsAdded) {
    m_drives.make_fifo("C:\\Quelle\\rohr");
    m_drives.make_fifo("C:\\Quelle\\Ordner\\rohr2");
    m_selected = {"a.txt", "Ordner", "rohr"};
    m_desktop.answer_files({"D:\\x.zip"});
    pack_command(m_context);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text,
              QString::fromUtf8("Die folgenden Dateien wurden nicht zum ZIP-Archiv hinzugefügt:"
                                "\r\rOrdner\\rohr2\rrohr"));
    EXPECT_EQ(m_desktop.messages()[0].title, "Dateien packen");
    EXPECT_EQ(archive_names("D:\\x.zip"), (QStringList{"a.txt", "Ordner/", "Ordner/c.txt"}));

    // A file that is no archive is left as it is, and nothing counts as added.
    file("D:\\text.zip", "Notizen");
    m_selected = {"a.txt", "b.txt"};
    m_desktop.answer_files({"D:\\text.zip"});
    pack_command(m_context);
    // Every selected name is listed, in selection order, and the existing file is left byte for
    // byte.
    EXPECT_EQ(m_desktop.messages().last().text, ArchiveMessages::not_packed({"a.txt", "b.txt"}));
    EXPECT_EQ(m_drives.content("D:\\text.zip"), "Notizen");
}

// Bild.ZIP is accepted although its extension is upper case. Bild.zip.bak and an empty selection
// each get one critical message and no Form7.
TEST_F(ArchiveCommandTest, OnlyANameEndingInZipIsUnpacked) {
    archive("C:\\Quelle\\Bild.ZIP", {"a.txt", "Ordner"});
    archive("C:\\Quelle\\Bild.zip.bak", {"a.txt"});
    struct Case {
        std::optional<QString> item;
        bool accepted;
    };
    const Case cases[] = {{"Bild.ZIP", true}, {"Bild.zip.bak", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.value_or("(nothing selected)").toStdString());
        // Counts are taken before each case, so every case checks only what it added itself.
        const qsizetype before = m_desktop.messages().size();
        const int modals = m_desktop.modal_count();
        unpack_selected(m_context, c.item);
        EXPECT_EQ(m_desktop.modal_count() - modals, c.accepted ? 1 : 0);
        if (c.accepted) {
            // The suggested target is C:\Entpackt plus the archive name without its extension, so
            // Bild.ZIP gives C:\Entpackt\Bild\.
            EXPECT_EQ(m_form7_target, "C:\\Entpackt\\Bild\\");
            EXPECT_EQ(m_form7_entries, (QStringList{"a.txt", "Ordner/", "Ordner/c.txt"}));
            // Form7 opens with every entry selected.
            EXPECT_TRUE(m_form7_all_selected);
            continue;
        }
        ASSERT_EQ(m_desktop.messages().size(), before + 1);
        EXPECT_EQ(m_desktop.messages().last().text,
                  QString::fromUtf8("Die ausgewählte Datei ist kein ZIP-Archiv."));
        EXPECT_EQ(m_desktop.messages().last().icon, MessageIcon::critical);
    }
}

// Form7 lists the entries as stored, so row 1 is b.txt. Deselecting it and pressing OK closes the
// form as accepted. Only a.txt and the Ordner subtree are unpacked below C:\Entpackt\Daten, with
// no message and no pane refresh.
TEST_F(ArchiveCommandTest, OkUnpacksTheSelectedEntriesIntoTheTargetFolder) {
    archive("C:\\Quelle\\Daten.zip", {"a.txt", "b.txt", "Ordner"});
    m_on_form7 = [this](Form7& form) {
        form.List1->item(1)->setSelected(false); // b.txt
        // The form is shown first, so the later isVisible check proves that the OK press hid it.
        form.show();
        press_ok(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    };
    unpack_selected(m_context, QString("Daten.zip"));
    EXPECT_EQ(m_form7_target, "C:\\Entpackt\\Daten\\");
    EXPECT_EQ(test::host_tree(host("C:\\Entpackt")),
              (QStringList{"Daten", "Daten/Ordner", "Daten/Ordner/c.txt", "Daten/a.txt"}));
    EXPECT_EQ(m_drives.content("C:\\Entpackt\\Daten\\Ordner\\c.txt"), "Charlie");
    EXPECT_TRUE(m_desktop.messages().isEmpty());
    EXPECT_EQ(m_desktop.busy_depth(), 0);
    EXPECT_EQ(m_listings, 0); // the panes are not refilled
}

// The target is typed without a trailing backslash. Two of the three files already exist under
// D:\Ziel, yet only one question is asked. With no answer scripted the unpack goes on, and all
// three files end up with the archive's content.
TEST_F(ArchiveCommandTest, OneQuestionCoversEveryExistingFile) {
    archive("C:\\Quelle\\Daten.zip", {"a.txt", "b.txt", "Ordner"});
    file("D:\\Ziel\\b.txt", "alt b");
    file("D:\\Ziel\\Ordner\\c.txt", "alt c");
    m_on_form7 = [this](Form7& form) {
        form.Text1->setText("D:\\Ziel");
        press_ok(form);
    };
    unpack_selected(m_context, QString("Daten.zip"));

    ASSERT_EQ(m_desktop.messages().size(), 1);
    const auto& question = m_desktop.messages()[0];
    EXPECT_EQ(question.title, "Dateien entpacken");
    EXPECT_EQ(question.text,
              QString::fromUtf8("Das Zielverzeichnis enthält bereits Dateien.\r\rWählen Sie 'Ok', "
                                "um alle existierenden Dateien zu überschreiben."));
    EXPECT_EQ(question.buttons, MessageButtons::ok_cancel);
    EXPECT_EQ(question.icon, MessageIcon::question);
    EXPECT_EQ(m_drives.content("D:\\Ziel\\a.txt"), "Alpha");
    EXPECT_EQ(m_drives.content("D:\\Ziel\\b.txt"), "Bravo");
    EXPECT_EQ(m_drives.content("D:\\Ziel\\Ordner\\c.txt"), "Charlie");
}

// Cancel to the overwrite question leaves the form open with its target and selection, writes
// nothing and leaves the busy state. The second OK asks again, gets OK, and writes only the
// selected b.txt.
TEST_F(ArchiveCommandTest, CancelToTheQuestionLeavesTheDialogOpenAndTheTargetAsItWas) {
    archive("C:\\Quelle\\Daten.zip", {"a.txt", "b.txt"});
    file("C:\\Entpackt\\Daten\\b.txt", "alt");
    m_desktop.answer_messages({MessageAnswer::cancel, MessageAnswer::ok});
    m_on_form7 = [this](Form7& form) {
        form.List1->item(0)->setSelected(false); // a.txt
        form.show();
        press_ok(form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Text1->text(), "C:\\Entpackt\\Daten\\");
        EXPECT_FALSE(form.List1->item(0)->isSelected());
        EXPECT_TRUE(form.List1->item(1)->isSelected());
        EXPECT_EQ(test::host_tree(host("C:\\Entpackt\\Daten")), QStringList{"b.txt"});
        EXPECT_EQ(m_drives.content("C:\\Entpackt\\Daten\\b.txt"), "alt");
        EXPECT_EQ(m_desktop.busy_depth(), 0);

        // The next "Ok" asks again; the unselected a.txt stays out.
        press_ok(form);
        EXPECT_FALSE(form.isVisible());
    };
    unpack_selected(m_context, QString("Daten.zip"));
    EXPECT_EQ(m_desktop.messages().size(), 2);
    EXPECT_EQ(test::host_tree(host("C:\\Entpackt\\Daten")), QStringList{"b.txt"});
    EXPECT_EQ(m_drives.content("C:\\Entpackt\\Daten\\b.txt"), "Bravo");
}

// An entry whose name climbs out of the target with ../ is refused and named, while gut.txt still
// goes to C:\Entpackt\schlitz. The single message shows that no overwrite question was asked about
// the existing C:\Entpackt\flucht.txt.
TEST_F(ArchiveCommandTest, ARefusedOrDamagedEntryIsNamedAndNothingLeavesTheTarget) {
    test::make_hand_archive(host("C:\\Quelle\\schlitz.zip"),
                            {{"../flucht.txt", "raus"}, {"gut.txt", "drin"}});
    // The file the escaping name points at exists: it is neither asked about nor touched.
    file("C:\\Entpackt\\flucht.txt", "bleibt");
    m_on_form7 = [this](Form7& form) { press_ok(form); };
    unpack_selected(m_context, QString("schlitz.zip"));
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text,
              "Die folgenden Dateien wurden nicht entpackt:\r\r../flucht.txt");
    EXPECT_EQ(m_drives.content("C:\\Entpackt\\flucht.txt"), "bleibt");
    EXPECT_EQ(test::host_tree(host("C:\\Entpackt")),
              (QStringList{"flucht.txt", "schlitz", "schlitz/gut.txt"}));

    // A damaged entry leaves the read-only file it would replace as it was.
    m_drives.make_file("C:\\Quelle\\b.txt", QByteArray(100000, 'b'));
    // b.txt is made 100000 bytes long before packing. Bytes 80 through 119 of the archive are then
    // inverted, and the test expects b.txt to fail to unpack while the archive still opens.
    archive("C:\\Quelle\\kaputt.zip", {"b.txt"});
    QByteArray damaged = m_drives.content("C:\\Quelle\\kaputt.zip");
    for (int i = 80; i < 120; ++i)
        damaged[i] = char(~damaged[i]);
    m_drives.make_file("C:\\Quelle\\kaputt.zip", damaged);
    file("C:\\Entpackt\\kaputt\\b.txt", "alt");
    ASSERT_TRUE(m_drives.fs().set_attributes("C:\\Entpackt\\kaputt\\b.txt", attr::read_only));
    unpack_selected(m_context, QString("kaputt.zip"));
    // The three messages are the schlitz report, the overwrite question for the existing
    // kaputt\b.txt, and the report naming b.txt.
    EXPECT_EQ(icons(), (QList<MessageIcon>{MessageIcon::exclamation, MessageIcon::question,
                                           MessageIcon::exclamation}));
    EXPECT_EQ(m_desktop.messages().last().text,
              "Die folgenden Dateien wurden nicht entpackt:\r\rb.txt");
    EXPECT_EQ(m_drives.content("C:\\Entpackt\\kaputt\\b.txt"), "alt");
    EXPECT_EQ(m_drives.fs().attributes("C:\\Entpackt\\kaputt\\b.txt").value_or(0), attr::read_only);
    // The read-only target keeps its content and its attribute, and nothing else is left in the
    // folder.
    EXPECT_EQ(test::host_tree(host("C:\\Entpackt\\kaputt")), QStringList{"b.txt"});
}

// A file that cannot be read as an archive and one that the test expects to be read as holding no
// entries each give one message. Neither opens Form7, and the unreadable one is critical.
TEST_F(ArchiveCommandTest, AnArchiveThatCannotBeReadOrHoldsNothingIsTold) {
    file("C:\\Quelle\\kaputt.zip", "PK kein Archiv");
    file("C:\\Quelle\\leer.zip", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    unpack_selected(m_context, QString("kaputt.zip"));
    unpack_selected(m_context, QString("leer.zip"));
    EXPECT_EQ(m_desktop.modal_count(), 0);
    ASSERT_EQ(m_desktop.messages().size(), 2);
    EXPECT_EQ(m_desktop.messages()[0].text, ArchiveMessages::unreadable_archive());
    EXPECT_EQ(m_desktop.messages()[0].icon, MessageIcon::critical);
    EXPECT_EQ(m_desktop.messages()[1].text,
              QString::fromUtf8("Das ZIP-Archiv enthält keine Dateien."));
}

// A selection is refused before the save dialog when a selected item, or a file inside a selected
// folder, belongs to a copy pass. Selecting Ordner reports the folder C:\Quelle\Ordner under the
// title of the pass holding Ordner\c.txt. An archive path in use is refused after the dialog. In
// each refused case nothing is written to D: and no listing is requested.
TEST_F(ArchiveCommandTest, NothingIsPackedFromOrIntoWhatACopyPassUses) {
    test::PassesInUse passes;
    passes.add("Verschieben", host("C:\\Quelle\\b.txt"));
    passes.add("Kopieren", host("C:\\Quelle\\Ordner\\c.txt"));
    passes.add("Schreiben", host("D:\\Belegt.zip"));
    m_context.in_use = &passes;
    const struct {
        QStringList selected;
        const char* archive; // null: refused before the save dialog
        const char* refused_path;
        const char* title;
    } cases[] = {
        {{"a.txt", "b.txt"}, nullptr, "C:\\Quelle\\b.txt", "Verschieben"},
        {{"Ordner"}, nullptr, "C:\\Quelle\\Ordner", "Kopieren"},
        {{"a.txt"}, "D:\\Belegt.zip", "D:\\Belegt.zip", "Schreiben"},
        {{"a.txt"}, "D:\\Frei.zip", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.join(' ').toStdString());
        const qsizetype dialogs = m_desktop.file_dialogs().size();
        const int listings = m_listings;
        m_selected = c.selected;
        if (c.archive)
            m_desktop.answer_files({QString(c.archive)});
        pack_command(m_context);
        EXPECT_EQ(m_desktop.file_dialogs().size(), dialogs + (c.archive ? 1 : 0));
        EXPECT_EQ(m_desktop.busy_depth(), 0);
        if (!c.refused_path) {
            EXPECT_EQ(m_desktop.messages().last().text, ArchiveMessages::packed());
            EXPECT_EQ(archive_names(c.archive), QStringList{"a.txt"});
            continue;
        }
        // The refusal text names the path and the title of the pass that holds it.
        EXPECT_EQ(m_desktop.messages().last().text, in_use_message(c.refused_path, c.title));
        EXPECT_EQ(m_listings, listings);
        EXPECT_EQ(test::host_tree(host("D:\\")), QStringList{});
    }
    // running is false again after the refusals and after the successful pack.
    EXPECT_FALSE(m_context.running);
}

// With b.txt selected, the refusal names D:\Ziel\b.txt rather than the folder Ordner; without it,
// the Ordner pass is named. The default target below the in-use C:\Entpackt names its first file,
// a.txt. Refused unpacks leave the form open and create neither target folder.
TEST_F(ArchiveCommandTest, NothingIsUnpackedOntoWhatACopyPassUses) {
    archive("C:\\Quelle\\Daten.zip", {"a.txt", "b.txt", "Ordner"});
    test::PassesInUse passes;
    passes.add("Kopieren", host("D:\\Ziel\\Ordner"));
    passes.add("Verschieben", host("D:\\Ziel\\b.txt"));
    passes.add("Aufräumen", host("C:\\Entpackt"));
    m_context.in_use = &passes;
    const struct {
        const char* target;
        bool with_b;
        const char* refused_path; // null: unpacked
        const char* title;
    } cases[] = {
        {"D:\\Ziel", true, "D:\\Ziel\\b.txt", "Verschieben"},
        {"D:\\Ziel\\", false, "D:\\Ziel\\Ordner", "Kopieren"},
        {nullptr, false, "C:\\Entpackt\\Daten\\a.txt", "Aufräumen"}, // below a folder in use
        {"D:\\Frei\\", true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target ? c.target : "C:\\Entpackt\\Daten\\");
        const qsizetype messages = m_desktop.messages().size();
        // The hook captures the current case by reference and is reassigned in each iteration,
        // before unpack_selected uses it.
        m_on_form7 = [&](Form7& form) {
            if (c.target)
                form.Text1->setText(c.target);
            if (!c.with_b)
                form.List1->item(1)->setSelected(false);
            form.show();
            press_ok(form);
            EXPECT_EQ(form.isVisible(), c.refused_path != nullptr) << "open when refused";
            // reject() closes the form that a refusal left open, before the hook returns.
            form.reject();
        };
        unpack_selected(m_context, QString("Daten.zip"));
        if (!c.refused_path) {
            EXPECT_EQ(m_desktop.messages().size(), messages);
            EXPECT_EQ(test::host_tree(host("D:\\Frei")),
                      (QStringList{"Ordner", "Ordner/c.txt", "a.txt", "b.txt"}));
            continue;
        }
        ASSERT_EQ(m_desktop.messages().size(), messages + 1);
        EXPECT_EQ(m_desktop.messages().last().text, in_use_message(c.refused_path, c.title));
        EXPECT_FALSE(m_drives.host_exists("D:\\Ziel"));
        EXPECT_FALSE(m_drives.host_exists("C:\\Entpackt"));
    }
}

} // namespace zr
