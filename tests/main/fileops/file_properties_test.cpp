/*
 * Tests for FileProperties, which applies a file's attributes and, through a stamp file, a request
 * file and a zrtask launch, its date and time. The first two tests call its static field parsers
 * directly. The fixture tests build a C: drive holding C:\Zonderel and C:\Daten, make C:\Daten
 * current and give FileProperties the recording launcher, so each launch can be checked without
 * running anything. Each apply is judged by the attributes read back, the files left in
 * C:\Zonderel and the command lines recorded.
 */
#include "main/fileops/file_properties.h"

#include "tests/support/recording_launcher.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// apply writes the stamp file and the request file into the program folder given to
// FileProperties. The stamp file's modification time carries the moment to set, and the request
// file names the target file with its folder.
const QString stamp_path = QStringLiteral("C:\\Zonderel\\~setdate.tmp");
const QString request_path = QStringLiteral("C:\\Zonderel\\~setdatetime.tmp");

class FilePropertiesTest : public testing::Test {
protected:
    // Every test starts in C:\Daten, so bare names such as brief.txt resolve there and the request
    // file is expected to hold C:\Daten\brief.txt.
    void SetUp() override {
        m_drives.make_folder("C:\\Zonderel");
        m_drives.make_folder("C:\\Daten");
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
    }

    // Skips the test when the temporary host file system cannot hold user extended attributes;
    // tests that set attributes other than read-only call it first.
    void require_user_attributes() {
        if (!m_drives.user_xattrs_supported())
            GTEST_SKIP() << "no user extended attributes on the temporary file system";
    }

    test::TempDrives m_drives{"C"};
    test::RecordingLauncher m_launcher;
    // Declared after m_drives and m_launcher because members are built in declaration order and
    // FileProperties is given both of them.
    FileProperties m_properties{m_drives.fs(), m_launcher, "C:\\Zonderel\\"};
};

} // namespace

TEST(FilePropertiesFields, TypedDateAndTime) {
    struct Case {
        const char* date;
        const char* time;
        // An invalid moment stands for an empty result.
        QDateTime moment; // invalid: cannot be read
    };
    const QDateTime christmas(QDate(1999, 12, 24), QTime(14, 30, 0));
    // Day.month.year with blanks allowed around the parts, and a time with ':' or '.' between its
    // parts and optional seconds. A two-digit year lands in 1900s or 2000s: 99 gives 1999 and 05
    // gives 2005. 29.02.2000 is a leap day and is accepted, while 31.02.1999, hour 25, minute 61
    // and second 60 are refused. Empty fields, three-digit years, slashes, a fourth date part,
    // words and negatives are refused too.
    const Case cases[] = {
        {"24.12.1999", "14:30:00", christmas},
        {" 24. 12. 1999 ", "14.30.00", christmas},
        {"24.12.99", "14:30", christmas},
        {"1.2.05", "7:05:09", QDateTime(QDate(2005, 2, 1), QTime(7, 5, 9))},
        {"29.02.2000", "0:00:00", QDateTime(QDate(2000, 2, 29), QTime(0, 0))},
        {"31.02.1999", "14:30:00", {}},
        {"24.12.1999", "25:61:00", {}},
        {"24.12.1999", "14:30:60", {}},
        {"", "", {}},
        {"24.12.1999", "", {}},
        {"", "14:30:00", {}},
        {"24.12.999", "14:30:00", {}},
        {"12/24/1999", "14:30:00", {}},
        {"24.12.1999", "2 Uhr", {}},
        {"24.12.1999.1", "14:30:00", {}},
        {"-1.12.1999", "14:30:00", {}},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> moment = FileProperties::typed_moment(c.date, c.time);
        // value_or maps an empty optional to an invalid QDateTime, so this test does not tell an
        // empty result from an invalid one returned inside the optional.
        EXPECT_EQ(moment.value_or(QDateTime()), c.moment) << c.date << " " << c.time;
    }
}

TEST(FilePropertiesFields, TheNameCarriedForTheSelectedItem) {
    // A drive item such as c: carries no name, just as when nothing is selected.
    EXPECT_EQ(FileProperties::carried_name(QStringLiteral("brief.txt")), "brief.txt");
    EXPECT_EQ(FileProperties::carried_name(QStringLiteral("c:")), "");
    EXPECT_EQ(FileProperties::carried_name(std::nullopt), "");
}

TEST_F(FilePropertiesTest, AttributesAreWrittenAsTickedAndAFolderStaysAFolder) {
    require_user_attributes();
    m_drives.make_file({.path = "C:\\Daten\\brief.txt", .attributes = attr::archive});
    m_drives.make_folder("C:\\Daten\\Ablage", attr::system);
    struct Case {
        const char* name;
        std::uint32_t ticked;
        std::uint32_t expected;
    };
    // The expected values are written as plain numbers, so they check the bits that come back from
    // the drive, not only a round trip through the attr constants. The repeated first case shows
    // that applying the same set twice changes nothing. For the folder, every expected value keeps
    // the same 16, even when only attr::directory is ticked.
    const Case cases[] = {
        {"brief.txt", attr::read_only | attr::archive, 33},
        {"brief.txt", attr::read_only | attr::archive, 33},
        {"brief.txt", attr::hidden | attr::system, 6},
        {"brief.txt", 0, 0},
        {"Ablage", attr::read_only | attr::archive | attr::hidden, 16 + 35},
        {"Ablage", attr::directory, 16},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_properties.apply(
            {.name = c.name, .attributes_changed = true, .attributes = c.ticked}));
        EXPECT_EQ(m_properties.attributes(c.name), c.expected) << c.name << " " << c.ticked;
    }
    EXPECT_TRUE(m_drives.fs().is_folder("Ablage"));
    // Attributes alone never start zrtask.
    EXPECT_TRUE(m_launcher.records().isEmpty());
}

TEST_F(FilePropertiesTest, WithoutTheMarkerTheAttributesStay) {
    m_drives.make_file({.path = "C:\\Daten\\brief.txt", .attributes = attr::read_only});
    // attributes_changed is left false, so the ticked 0 is ignored and read-only stays.
    ASSERT_TRUE(m_properties.apply({.name = "brief.txt", .attributes = 0}));
    EXPECT_EQ(m_properties.attributes("brief.txt"), attr::read_only);
}

TEST_F(FilePropertiesTest, TheStampCarriesTheTypedOrThePresentMoment) {
    const QDateTime christmas(QDate(1999, 12, 24), QTime(14, 30, 0));
    struct Case {
        const char* date;
        const char* time;
        bool present;
        QDateTime moment; // invalid: the present one
    };
    const Case cases[] = {
        {"24.12.1999", "14:30:00", false, christmas},
        {"24.12.1999", "14:30:00", true, {}},
        {"31.02.1999", "14:30:00", false, {}},
        {"24.12.1999", "25:61:00", false, {}},
        {"", "", false, {}},
    };
    m_drives.make_file("C:\\Daten\\brief.txt", "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + (c.present ? " Aktuell" : ""));
        // Each run recreates the stamp file dated 5 May 2001. A stamp that apply left untouched
        // therefore fails both the typed-moment check and the present-moment window.
        m_drives.make_file({.path = stamp_path, .modified = QDateTime(QDate(2001, 5, 5), {})});
        // The present moment is checked as a window from one second before apply to one second
        // after it.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        ASSERT_TRUE(m_properties.apply({.name = "brief.txt",
                                        .change_date_time = true,
                                        .present_moment = c.present,
                                        .date_text = c.date,
                                        .time_text = c.time}));

        const QDateTime stamped = m_drives.fs().modified(stamp_path).value();
        if (c.moment.isValid()) {
            EXPECT_EQ(stamped, c.moment);
        } else {
            EXPECT_GE(stamped, before);
            EXPECT_LE(stamped, QDateTime::currentDateTime().addSecs(1));
        }
        // The request names the file with its folder and ends with CRLF; the launcher is asked to
        // start zrtask.exe from the program folder with /setdatetime.
        EXPECT_EQ(m_drives.content(request_path), "C:\\Daten\\brief.txt\r\n");
        EXPECT_EQ(m_launcher.command_lines().constLast(), "C:\\Zonderel\\zrtask.exe /setdatetime");
    }
}

TEST_F(FilePropertiesTest, BadFieldsStillApplyTheAttributes) {
    m_drives.make_file("C:\\Daten\\brief.txt", "x");
    // An unreadable date and time do not stop the attributes from being written, and zrtask is
    // still launched once, with the present moment as in the stamp test above.
    ASSERT_TRUE(m_properties.apply({.name = "brief.txt",
                                    .attributes_changed = true,
                                    .attributes = attr::read_only,
                                    .change_date_time = true,
                                    .date_text = "31.02.1999",
                                    .time_text = "25:61:00"}));
    EXPECT_EQ(m_properties.attributes("brief.txt"), attr::read_only);
    EXPECT_EQ(m_launcher.records().size(), 1);
}

TEST_F(FilePropertiesTest, WithoutANameNothingChanges) {
    require_user_attributes();
    // C:\Daten gets archive first, so any fallback of an empty name to the current folder would
    // show up as changed bits below.
    ASSERT_TRUE(m_drives.fs().set_attributes("C:\\Daten", attr::archive));
    EXPECT_EQ(m_properties.attributes(""), 0u);
    EXPECT_EQ(m_properties
                  .apply({.attributes_changed = true,
                          .attributes = attr::read_only | attr::hidden,
                          .change_date_time = true,
                          .present_moment = true})
                  .error(),
              ErrorCode::bad_file_name);
    // The current folder keeps exactly its directory and archive bits.
    EXPECT_EQ(m_drives.fs().attributes("C:\\Daten").value(), attr::directory | attr::archive);
    EXPECT_FALSE(m_drives.host_exists(stamp_path));
    EXPECT_FALSE(m_drives.host_exists(request_path));
    EXPECT_TRUE(m_launcher.records().isEmpty());
}

TEST_F(FilePropertiesTest, AttributesAreNeverChangedThroughALink) {
    m_drives.make_file({.path = "C:\\Daten\\ziel.txt", .attributes = 0});
    m_drives.make_link("C:\\Daten\\verweis.txt", "ziel.txt");
    (void)m_properties.apply(
        {.name = "verweis.txt", .attributes_changed = true, .attributes = attr::read_only});
    EXPECT_EQ(m_properties.attributes("ziel.txt"), 0u);
    // The target must stay writable, which rules out read-only having reached it through the link.
    EXPECT_TRUE(m_drives.fs().write_file("ziel.txt", "neu"));
}

} // namespace zr
