#include "main/editor/form58.h"
#include "main/fileops/copy_pass.h"
#include "main/fileops/copy_progress.h"
#include "main/fileops/deletion.h"
#include "main/fileops/file_properties.h"
#include "main/fileops/label_editing.h"
#include "main/fileops/new_folder.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "tests/faults/readable_strings.h"
#include "tests/main/fileops/host_tree.h"
#include "tests/support/fixed_battery.h"
#include "tests/support/read_only_bind.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"
#include "common/linux_trash_can.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zr {

namespace {

// The copy pass's progress window: what the error dialog was asked, always declined.
class DecliningProgress final : public CopyProgress {
public:
    explicit DecliningProgress(QStringList& told) : m_told(told) {}
    void show_paths(const QString&, const QString&) override {}
    void set_progress(int) override {}
    bool cancel_requested() const override { return false; }
    bool ask_to_repeat(int code) override {
        m_told << QStringLiteral("Form52 %1").arg(code);
        return false;
    }
    bool may_cross_into(const QByteArray&) override { return false; }

private:
    QStringList& m_told;
};

// Every entry below a host folder with its kind, permissions, time, content and attributes.
QStringList snapshot(const QString& host_folder) {
    QStringList lines;
    for (const QString& path : test::host_tree(host_folder)) {
        const QByteArray native = QFile::encodeName(host_folder + u'/' + path);
        struct stat info {};
        lstat(native.constData(), &info);
        QFile file(host_folder + u'/' + path);
        const QByteArray content =
            S_ISREG(info.st_mode) && file.open(QIODevice::ReadOnly) ? file.readAll() : "";
        char attributes[256] = "";
        const ssize_t size =
            lgetxattr(native.constData(), "user.DOSATTRIB", attributes, sizeof attributes - 1);
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(path)
                     .arg(info.st_mode, 0, 8)
                     .arg(qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec)
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()))
                     .arg(QString::fromLatin1(attributes, size > 0 ? int(size) : 0));
    }
    return lines;
}

class ReadOnlyMediumTest;

struct ReadOnlyCase {
    const char* name;
    // Acts on drive E, the read-only medium, as the command does.
    void (*act)(ReadOnlyMediumTest&);
    // What the user is told: message texts and the error dialog's codes, in order.
    QStringList told;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
    *out << c.name;
}

// Every command that would change a read-only medium fails as it does on any failure, and
// leaves the medium as it was.
class ReadOnlyMediumTest : public ::testing::TestWithParam<ReadOnlyCase> {
public:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten\\Ordner");
        m_drives.make_file("C:\\Daten\\brief.txt", "alter Brief");
        m_drives.make_file("C:\\Daten\\Ordner\\x.txt", "X");
        m_drives.make_folder("C:\\Quelle\\Neu");
        m_drives.make_file("C:\\Quelle\\neu.txt", "neu");
        m_drives.make_file("C:\\Quelle\\Neu\\y.txt", "Y");
        m_bind =
            std::make_unique<test::ReadOnlyBind>(m_drives.host("C:\\Daten"), m_drives.root(u'E'));
        if (!m_bind->mounted())
            GTEST_SKIP() << m_bind->reason().toStdString();
        m_state.profile_flags.fill("0");
        list("E:\\");
        m_before = snapshot(m_drives.root(u'E'));
    }
    void TearDown() override {
        m_editor.reset();
        if (fs().change_drive(u'C'))
            (void)fs().change_directory("C:\\");
        m_bind.reset();
    }

    // What a listing of the folder leaves: the current directory, the pane's folder and the
    // folder-name list.
    void list(const QString& folder) {
        ASSERT_TRUE(fs().change_drive(folder[0]));
        ASSERT_TRUE(fs().change_directory(folder));
        m_state.active_pane = 0;
        m_state.pane_folder[0] = folder;
        m_data.Ordner.clear();
        const auto entries = fs().enumerate(folder + "*.*", attr::directory | attr::hidden);
        for (const DirEntry& entry : entries.value_or({}))
            if (entry.attributes & attr::directory)
                m_data.Ordner.add(entry.name);
    }
    void delete_brief_and_ordner() {
        Deletion deletion(m_state, fs(), m_desktop, m_data, m_trash);
        (void)deletion.take_selection({"brief.txt", "Ordner"});
        deletion.delete_selection();
    }
    LinuxDosFs& fs() { return m_drives.fs(); }

    test::TempDrives m_drives{"CE"};
    std::unique_ptr<test::ReadOnlyBind> m_bind;
    test::ScriptedDesktop m_desktop;
    test::FixedBattery m_battery;
    test::RecordingLauncher m_launcher;
    ProgramState m_state;
    Form8 m_data{m_drives.fs(), m_battery, m_desktop};
    QTemporaryDir m_data_home;
    LinuxTrashCan m_trash{m_data_home.path() + "/Trash", getuid()};
    std::unique_ptr<Form58> m_editor;
    QStringList m_told;
    QStringList m_before;
};

const ReadOnlyCase read_only_cases[] = {
    {"CopyInto",
     [](ReadOnlyMediumTest& t) {
         DecliningProgress progress(t.m_told);
         CopyPass pass(progress);
         pass.run(plan_copy(t.fs(), {{"Neu", "neu.txt"}, "C:\\Quelle\\", "E:\\", true}));
         if (const std::optional<QString> message = left_behind_message(pass.left_behind()))
             t.m_told << *message;
         EXPECT_EQ(t.m_drives.content("C:\\Quelle\\neu.txt"), "neu") << "a move keeps its source";
     },
     {"Form52 70", QString::fromUtf8("1 Datei wurde nicht kopiert:\n\nC:\\Quelle\\Neu\\y.txt "
                                     "(Zugriff verweigert)")}},
    {"DeleteForGood",
     [](ReadOnlyMediumTest& t) {
         t.m_state.profile_flag(6) = "1";
         t.m_desktop.answer_messages({MessageAnswer::yes});
         t.delete_brief_and_ordner();
     },
     {"Soll der Ordner 'Ordner' und sein gesamter Inhalt gelöscht werden ?"}},
    {"DeleteIntoTheTrash",
     [](ReadOnlyMediumTest& t) {
         t.m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
         t.delete_brief_and_ordner();
     },
     {"Soll der Ordner 'Ordner' und sein gesamter Inhalt gelöscht werden ?",
      "2 Objekte konnten nicht in den Papierkorb verschoben werden und wurden nicht gelöscht."}},
    {"Rename",
     [](ReadOnlyMediumTest& t) {
         LabelEditing editing(t.m_state, t.fs());
         ASSERT_TRUE(editing.before_label_edit(QString("brief.txt")));
         const LabelEditEnd end = editing.after_label_edit(QString("karte.txt"));
         EXPECT_FALSE(end.renamed.ok());
         EXPECT_EQ(end.shown_text, "brief.txt");
     },
     {}},
    {"NewFolder",
     [](ReadOnlyMediumTest& t) { EXPECT_FALSE(NewFolder(t.fs(), t.m_desktop).make()); },
     {}},
    {"Attributes",
     [](ReadOnlyMediumTest& t) {
         FileProperties properties(t.fs(), t.m_launcher, "C:\\Zonderel\\");
         for (const char* name : {"brief.txt", "Ordner"})
             EXPECT_FALSE(properties
                              .apply({.name = name,
                                      .attributes_changed = true,
                                      .attributes = attr::read_only | attr::hidden | attr::system})
                              .ok());
     },
     {}},
    {"EditorSave",
     [](ReadOnlyMediumTest& t) {
         t.m_editor = std::make_unique<Form58>(t.fs(), t.m_desktop);
         t.m_editor->setWindowTitle(editor_caption_of("brief.txt"));
         t.m_editor->load_file("brief.txt");
         t.m_editor->Pfad->setText(t.fs().current_directory());
         t.m_editor->Changes->setText("0");
         t.m_editor->RichTextBox1->moveCursor(QTextCursor::End);
         t.m_editor->RichTextBox1->insertPlainText(" mit Zusatz");
         t.m_editor->item("datei_speichern")->trigger();
         EXPECT_EQ(t.m_editor->Changes->text(), "1");
     },
     {"Die Datei E:\\brief.txt konnte nicht gespeichert werden.\n\nZugriff verweigert."}},
};

} // namespace

TEST_P(ReadOnlyMediumTest, FailsAsSpecifiedAndChangesNothing) {
    GetParam().act(*this);
    for (const test::ScriptedDesktop::Message& message : m_desktop.messages())
        m_told << message.text;
    EXPECT_EQ(m_told, GetParam().told);
    EXPECT_EQ(snapshot(m_drives.root(u'E')), m_before);
    EXPECT_EQ(m_desktop.busy_depth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadOnlyMediumTest, ::testing::ValuesIn(read_only_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace zr
