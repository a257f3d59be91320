/*
 * Exercises the choice of a profile at start-up and the reading and writing of profile files, on
 * temporary drives C: and D:. Each load() builds a new ProfileSelection over the same program
 * state, settings, drive map and scripted desktop, and returns the names it lists. confirm() then
 * puts a profile number and name into the state. ProfileFiles is tested on its own for exact file
 * names, the run counter in general.inf and the limit on how much of a file is read.
 */
#include "main/startup/profile_files.h"
#include "main/startup/profile_selection.h"
#include "main/startup/program_state.h"

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zr {

namespace {

class ProfileSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        // Given without a trailing backslash; load() is expected to add one.
        m_drives.settings().put("boot", "dir", "C:\\Zonderel");
        // The current folder starts in the program directory, so the tests can see load() move it.
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Zonderel"));
    }

    void profile(const QString& file, const QByteArray& content) {
        m_drives.make_file("C:\\Zonderel\\" + file, content);
    }
    // The content, then zero bytes up to a gigabyte; sparse, so it costs nothing.
    void gigabyte_profile(const QString& file, const QByteArray& content) {
        profile(file, content);
        QFile host(m_drives.host("C:\\Zonderel\\" + file));
        ASSERT_TRUE(host.resize(qint64(1) << 30));
    }

    QStringList load() {
        // A new selection is built for each load, while m_state lives across loads, so a later
        // load sees what an earlier one set.
        m_selection = std::make_unique<ProfileSelection>(m_state, m_drives.settings(),
                                                         m_drives.fs(), m_desktop);
        return m_selection->load();
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    ProgramState m_state;
    std::unique_ptr<ProfileSelection> m_selection;
};

} // namespace

TEST_F(ProfileSelectionTest, FindsTheProgramDirectoryAndGoesToTheRootOfItsDrive) {
    // With no profile files no names are listed, yet the state still gets profile 0 with the name
    // Standard.
    EXPECT_TRUE(load().isEmpty());
    EXPECT_EQ(m_state.program_dir, "C:\\Zonderel\\");
    EXPECT_EQ(m_state.starting_up, 1);
    // load() pumps the desktop exactly once while it works.
    EXPECT_EQ(m_desktop.pump_count(), 1);
    // The current directory moves from C:\Zonderel to the root of its drive.
    EXPECT_EQ(m_drives.fs().current_directory(), "C:\\");
    EXPECT_EQ(m_state.profile_number, "0");
    EXPECT_EQ(m_state.profile_name, "Standard");

    // An empty choice keeps the defaults.
    m_selection->confirm(QString());
    EXPECT_EQ(m_state.profile_number, "0");
    EXPECT_EQ(m_state.profile_name, "Standard");
}

TEST_F(ProfileSelectionTest, WithoutASettingTheCurrentFolderIsTheProgramDirectory) {
    m_drives.settings().put("boot", "dir", "D:\\Woanders");
    m_drives.make_folder("D:\\Woanders");
    // This file lies in C:\Zonderel, where the boot setting no longer points, and only the one in
    // D:\Woanders is listed below.
    profile("settings.1", "Anna\r\n0\r\n");
    m_drives.make_file("D:\\Woanders\\settings.2", "Bernd\r\n");
    load();
    EXPECT_EQ(m_state.program_dir, "D:\\Woanders\\");
    EXPECT_EQ(m_drives.fs().current_drive(), QChar('D'));
    EXPECT_EQ(m_drives.fs().current_directory(), "D:\\");

    // With an empty settings store there is no boot setting, so the folder that is current when
    // load() runs becomes the program directory.
    test::MemorySettingsStore empty;
    ASSERT_TRUE(m_drives.fs().change_directory("D:\\Woanders"));
    ProfileSelection here(m_state, empty, m_drives.fs(), m_desktop);
    EXPECT_EQ(here.load(), QStringList{"Bernd"});
    EXPECT_EQ(m_state.program_dir, "D:\\Woanders\\");
}

TEST_F(ProfileSelectionTest, ListsEveryExactProfileFileAndPicksTheFirstOfAName) {
    profile("settings.1", "Anna\r\n0\r\n");
    profile("settings.2", "Bernd\r\n");
    profile("settings.10", "Bernd\r\n0\r\n");
    // A name in the wrong case, one with no number and a folder of the right name are all left
    // out, so three of the six candidates are listed.
    profile("Settings.3", "Falsch\r\n");
    profile("settings.", "Ohne Nummer\r\n");
    m_drives.make_folder("C:\\Zonderel\\settings.4");

    const QStringList items = load();
    EXPECT_EQ(items.size(), 3);
    EXPECT_TRUE(items.contains("Anna"));
    // Two files carry the same name, and the list holds it twice.
    EXPECT_EQ(items.count("Bernd"), 2);

    // The expected number comes from the drive map's own enumeration with the same pattern, so the
    // test does not rest on the host's directory order.
    const Result<QList<DirEntry>> order = m_drives.fs().enumerate("C:\\Zonderel\\settings.*", 0);
    ASSERT_TRUE(order);
    QString first_bernd;
    for (const DirEntry& e : *order)
        if (first_bernd.isEmpty() && (e.name == "settings.2" || e.name == "settings.10"))
            first_bernd = e.name.right(1);

    m_selection->confirm("Bernd");
    EXPECT_EQ(m_state.profile_number, first_bernd);
    EXPECT_EQ(m_state.profile_name, "Bernd");
    m_selection->confirm("Anna");
    EXPECT_EQ(m_state.profile_number, "1");
}

TEST_F(ProfileSelectionTest, AnUnreadableProfileCarriesTheNameReadBeforeIt) {
    profile("settings.1", "");
    // An empty file gives no name of its own; the list shows the default name Standard that was
    // held before it was read.
    EXPECT_EQ(load(), QStringList{"Standard"});
    m_selection->confirm("Standard");
    EXPECT_EQ(m_state.profile_number, "1"); // the only profile, though it is empty
}

TEST_F(ProfileSelectionTest, AProgramDirectoryOnAnUnmappedDriveListsNothing) {
    m_drives.settings().put("boot", "dir", "Q:\\Nirgends");
    EXPECT_TRUE(load().isEmpty());
    // The directory is still stored with its backslash, and the current directory ends at C:\.
    EXPECT_EQ(m_state.program_dir, "Q:\\Nirgends\\");
    EXPECT_EQ(m_drives.fs().current_directory(), "C:\\");
}

TEST_F(ProfileSelectionTest, ProfileFilesAreReadAndWrittenUnderTheirExactNames) {
    ProfileFiles files(m_drives.fs(), "C:\\Zonderel\\");
    // These names differ from settings.0 and general.inf only in case, and the tests below expect
    // them to be neither read nor written.
    profile("Settings.0", "Fremd\r\n1\r\n");
    profile("General.inf", " 5 \r\n");

    // The profile reads as new, with its first flag at 0.
    const ProfileSettings fresh = files.read_profile("0", QSizeF(15360, 11520));
    EXPECT_EQ(fresh.flags[0], "0");
    EXPECT_EQ(files.read_general({}).run_counter, std::nullopt);

    GeneralSettings general;
    general.run_counter = 20;
    ProfileSettings written = fresh;
    written.name = "Standard";
    ASSERT_TRUE(files.save_profile("0", written, general));
    // The counter handed in as 20 comes back as 10, both in the struct and in the file, where the
    // number has a space on each side.
    EXPECT_EQ(general.run_counter, NumberValue(10));
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\settings.0"), profile_file_bytes(written));
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\general.inf").left(6), " 10 \r\n");
    // The file with the differently cased name keeps its bytes.
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\Settings.0"), "Fremd\r\n1\r\n");
    EXPECT_EQ(files.read_general({}).run_counter, NumberValue(10));
}

TEST_F(ProfileSelectionTest, AMissingGeneralFileIsWrittenWithAnEmptyCounter) {
    ProfileFiles files(m_drives.fs(), "C:\\Zonderel\\");
    GeneralSettings general = files.read_general({});
    EXPECT_EQ(general.run_counter, std::nullopt);
    ASSERT_TRUE(files.save_general_settings(general));
    // With no counter the file is six empty CR LF lines.
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\general.inf"), "\r\n\r\n\r\n\r\n\r\n\r\n");

    ASSERT_TRUE(files.save_profile("0", new_profile_settings("Standard", {15360, 11520}), general));
    // Saving a profile while there is no counter starts the counter at 1.
    EXPECT_EQ(m_drives.content("C:\\Zonderel\\general.inf").left(5), " 1 \r\n");
}

// Only the lines that end within a profile's first 64 KiB are read; a gigabyte of zero bytes
// gives no name at all rather than one a gigabyte long.
TEST_F(ProfileSelectionTest, AGigabyteProfileIsReadOnlyAsFarAsItsSizeLimit) {
    gigabyte_profile("settings.1", "Riesig\r\n1\r\n0\r\n");
    // No content at all, only zero bytes; it is still listed, and its item stays within the size
    // limit.
    gigabyte_profile("settings.2", {});
    gigabyte_profile("general.inf", " 7 \r\nhfifjn\r\n");

    const QStringList items = load();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items.contains("Riesig"));
    for (const QString& item : items)
        EXPECT_LE(item.size(), ProfileFiles::max_file_size);

    ProfileFiles files(m_drives.fs(), "C:\\Zonderel\\");
    // flags[i] comes from line i+1 of the file, so 1 and 0 land in the first two flags, and the
    // third, past the last line read, is empty.
    const ProfileSettings big = files.read_profile("1", QSizeF(15360, 11520));
    EXPECT_EQ(big.name, "Riesig");
    EXPECT_EQ(big.flags[0], "1");
    EXPECT_EQ(big.flags[1], "0");
    EXPECT_EQ(big.flags[2], "");
    EXPECT_FALSE(files.profile_is_new("1"));
    // A file that yields no name counts as new and reads with an empty name.
    EXPECT_TRUE(files.profile_is_new("2"));
    EXPECT_EQ(files.read_profile("2", QSizeF(15360, 11520)).name, "");
    const GeneralSettings general = files.read_general({});
    // The counter on the first line is read even though the file is a gigabyte long.
    EXPECT_EQ(general.run_counter, NumberValue(7));
    EXPECT_EQ(general.lock_password, "geheim");
}

} // namespace zr
