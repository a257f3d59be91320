/*
 * Runs DisketteCopy against a real medium that a LoopReader attaches as a loop device. A
 * LinuxVolumeSource reads the reader's sysfs root and a gvfs folder under a temporary home. A
 * LinuxDosFs maps the medium to a removable drive letter. The tests are skipped when the reader
 * cannot insert a medium. They swap or pull the medium while the copy is waiting or reading, then
 * check the prompts, the files on the new medium, the drive letter, and the program folder's
 * leftovers.
 */
#include "main/startup/program_state.h"
#include "main/tools/diskette_copy.h"

#include "tests/main/tools/prompting_desktop.h"
#include "tests/support/loop_reader.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_launcher.h"
#include "tests/support/temp_home.h"

#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <unistd.h>

namespace zr {

namespace {

const QString source_prompt = QStringLiteral("Legen Sie die Quelldiskette ein");
const QString target_prompt = QStringLiteral("Legen Sie die Zieldiskette ein");
const QString another_copy =
    QStringLiteral("Möchten Sie noch eine Kopie dieser Diskette erstellen ?");

// The diskette copy on the default map, with a loop device as the card reader: the desktop
// mounts every medium under a folder of its own.
class DisketteCopyMediaTest : public testing::Test {
protected:
    void SetUp() override {
        // The process's working directory is saved here and restored in TearDown, so a test that
        // moves the current directory through the file system does not leave it moved for later
        // tests.
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof buffer))
            m_saved_directory = buffer;
        // insert gives the medium's mount folder, or an empty text when no medium can be attached.
        m_source = m_reader.insert(QStringLiteral("QUELLE"));
        if (m_source.isEmpty())
            GTEST_SKIP() << m_reader.skip_reason().toStdString();
        QDir().mkpath(m_source + QStringLiteral("/briefe"));
        write(m_source + QStringLiteral("/briefe/brief1.txt"), "Sehr geehrte Damen");
        write(m_source + QStringLiteral("/liste.txt"), "eins\nzwei\n");
        QDir().mkpath(m_home.path() + QStringLiteral("/Zonderel"));
        write(m_home.path() + QStringLiteral("/Zonderel/settings.0"), "Standard\r\n");
        m_state.program_dir = QStringLiteral("C:\\Zonderel\\");

        m_volumes = std::make_unique<LinuxVolumeSource>(m_reader.sysfs_root(),
                                                        m_home.path() + QStringLiteral("/gvfs"));
        m_fs = std::make_unique<LinuxDosFs>(m_settings, *m_volumes);
        // The mount folder must map to a DOS drive root. Its first two characters are the drive,
        // such as "E:".
        const std::optional<QString> root = m_fs->dos_path(m_source);
        ASSERT_TRUE(root) << "the medium is no drive";
        m_drive = root->left(2);
        // The medium must count as removable, since the copy handles removable drives only.
        ASSERT_EQ(m_fs->drive_type(m_drive[0]), DriveType::removable);
        (void)m_fs->change_drive(u'C');
        (void)m_fs->change_directory(QStringLiteral("C:\\Zonderel"));
    }
    void TearDown() override {
        // The file system is released before the saved working directory is restored.
        m_fs.reset();
        if (!m_saved_directory.isEmpty())
            (void)chdir(m_saved_directory.constData());
    }

    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray content(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // The answers go to the messages in the order they are shown. The copy is started with the
    // drive in lower case plus the label.
    void run(std::initializer_list<MessageAnswer> answers) {
        m_desktop.script.answer_messages(answers);
        DisketteCopy(m_state, *m_fs, m_launcher, m_desktop).run(m_drive.toLower() + " [QUELLE]");
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& message : m_desktop.script.messages())
            texts << message.text;
        return texts;
    }
    // Files of the program folder, hidden ones included, in name order.
    QStringList program_files() const {
        return QDir(m_home.path() + QStringLiteral("/Zonderel"))
            .entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    test::TempHome m_home;
    test::LoopReader m_reader;
    test::MemorySettingsStore m_settings;
    std::unique_ptr<LinuxVolumeSource> m_volumes;
    std::unique_ptr<LinuxDosFs> m_fs;
    ProgramState m_state;
    test::PromptingDesktop m_desktop;
    test::RecordingLauncher m_launcher;
    QString m_source;
    QString m_drive; // "E:"
    QByteArray m_saved_directory;
};

} // namespace

// The user looks at the disk in a pane, so it is current; the swap unmounts it all the same.
TEST_F(DisketteCopyMediaTest, TheTargetMountedUnderAnotherFolderGetsTheCopy) {
    // Making the medium's drive current is what shows that the copy still releases it for the
    // swap.
    ASSERT_TRUE(m_fs->change_drive(m_drive[0]));
    QString target;
    m_desktop.on_message = [&](const QString& text) {
        if (text != target_prompt)
            return;
        // A pull that fails here means the copy still holds the source medium.
        ASSERT_TRUE(m_reader.pull()) << "the copy keeps the source disk busy";
        target = m_reader.insert(QStringLiteral("ZIEL"));
    };

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    ASSERT_FALSE(target.isEmpty()) << m_reader.skip_reason().toStdString();
    EXPECT_NE(target, m_source);
    EXPECT_EQ(messages(), (QStringList{source_prompt, target_prompt, another_copy}));
    EXPECT_EQ(content(target + QStringLiteral("/briefe/brief1.txt")), "Sehr geehrte Damen");
    EXPECT_EQ(content(target + QStringLiteral("/liste.txt")), "eins\nzwei\n");
    // The new medium must come back under the same drive letter, though it is mounted under
    // another folder.
    EXPECT_EQ(m_fs->dos_path(target), m_drive + QStringLiteral("\\")) << "the letter stays";
    // The single launcher record is the label run after the write.
    EXPECT_EQ(m_launcher.records().size(), 1);
    // Only settings.0 is left, so every work file and the list were removed.
    EXPECT_EQ(program_files(), QStringList{"settings.0"});
    // The medium's root was current before the run, so it is current again afterwards.
    EXPECT_EQ(m_fs->current_directory(), m_drive + QStringLiteral("\\"));
}

TEST_F(DisketteCopyMediaTest, AStickPulledWhileItIsReadGivesNoCopy) {
    // The lister lets events run once for each folder; at the second the stick is gone.
    m_desktop.script.at_pump(2, [this] { ASSERT_TRUE(m_reader.pull(true)); });

    run({MessageAnswer::ok, MessageAnswer::ok, MessageAnswer::no});

    // Only the source prompt and the not-ready message are shown. No target is asked for, the
    // label is not set, the work files are removed, the current directory goes back to
    // C:\Zonderel, and the busy cursor is released.
    EXPECT_EQ(messages(), (QStringList{source_prompt,
                                       QStringLiteral("Die Quelldiskette in Laufwerk ") + m_drive +
                                           QStringLiteral(" ist nicht bereit. Es wurde keine "
                                                          "Kopie erstellt.")}));
    EXPECT_TRUE(m_launcher.records().isEmpty());
    EXPECT_EQ(program_files(), QStringList{"settings.0"});
    EXPECT_EQ(m_fs->current_directory(), QStringLiteral("C:\\Zonderel"));
    EXPECT_EQ(m_desktop.script.busy_depth(), 0);
}

} // namespace zr
