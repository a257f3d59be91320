/*
 * Tests for refuse_if_in_use and in_use_message, which stop an action when a pass uses one of its
 * DOS paths. A path counts as used when it is the used path itself, a folder above it or an entry
 * below a used folder. On a refusal one OK message names the path as it was given and the pass's
 * title. The fixture gives a C: and a D: drive. Passes come either from test::PassesInUse, keyed
 * by host path, or from a running CopyQueue whose running and waiting passes both count until they
 * end.
 */
#include "main/fileops/copy_plan.h"
#include "main/fileops/copy_queue.h"
#include "main/fileops/in_use_refusal.h"

#include "tests/main/fileops/passes_in_use.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QTest>
#include <gtest/gtest.h>

namespace zr {

namespace {

class InUseRefusalTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_drives.make_folder("C:\\Daten\\Sub");
        m_drives.make_file("C:\\Daten\\Sub\\in.txt", "innen");
        m_drives.make_file("C:\\Daten\\a.txt", "A");
        // a.txt2 shares a.txt's name as a prefix and must not count as used.
        m_drives.make_file("C:\\Daten\\a.txt2", "A2");
        m_drives.make_folder("D:\\Ziel");
    }

    bool refused(const EntriesInUse* in_use, const QStringList& dos_paths) {
        return refuse_if_in_use(in_use, m_drives.fs(), m_desktop, dos_paths);
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
};

} // namespace

TEST_F(InUseRefusalTest, TheMessageNamesThePathAndThePass) {
    EXPECT_EQ(in_use_message("C:\\Daten\\a.txt", "Kopieren C:\\Daten\\a.txt"),
              QString::fromUtf8("„C:\\Daten\\a.txt“ wird gerade von einem Auftrag benutzt:\n"
                                "Kopieren C:\\Daten\\a.txt\n\nWarten Sie, bis er beendet ist, "
                                "oder brechen Sie ihn unter „Aufträge“ ab."));
}

TEST_F(InUseRefusalTest, APathAFolderAboveItOrSomethingBelowItIsRefused) {
    test::PassesInUse passes;
    passes.add("Erster", m_drives.host("C:\\Daten\\a.txt"));
    passes.add("Zweiter", m_drives.host("C:\\Daten\\Sub"));
    struct Case {
        QStringList paths;
        const char* refused_path; // null: not refused
        const char* title;
    };
    const Case cases[] = {
        {{"C:\\Daten\\a.txt"}, "C:\\Daten\\a.txt", "Erster"},
        {{"C:\\DATEN\\A.TXT"}, "C:\\DATEN\\A.TXT", "Erster"}, // as the drive layer finds it
        {{"C:\\Daten\\"}, "C:\\Daten\\", "Erster"},           // a folder above a used file
        {{"C:\\"}, "C:\\", "Erster"},
        {{"C:\\Daten\\Sub\\in.txt"}, "C:\\Daten\\Sub\\in.txt", "Zweiter"}, // below a used folder
        {{"C:\\Daten\\a.txt2", "C:\\Daten\\Sub\\"}, "C:\\Daten\\Sub\\", "Zweiter"},
        {{"C:\\Daten\\a.txt2", "C:\\Daten\\neu.txt", "D:\\Ziel", "Q:\\x"}, nullptr, nullptr},
        {{}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paths.join(' ').toStdString());
        const qsizetype before = m_desktop.messages().size();
        EXPECT_EQ(refused(&passes, c.paths), c.refused_path != nullptr);
        if (!c.refused_path) {
            EXPECT_EQ(m_desktop.messages().size(), before);
            continue;
        }
        ASSERT_EQ(m_desktop.messages().size(), before + 1);
        const auto& message = m_desktop.messages().last();
        EXPECT_EQ(message.text, in_use_message(c.refused_path, c.title));
        EXPECT_EQ(message.title, "Zonderel");
        EXPECT_EQ(message.buttons, MessageButtons::ok);
        EXPECT_EQ(message.icon, MessageIcon::exclamation);
    }
    EXPECT_TRUE(passes.asked.contains(m_drives.host("C:\\Daten\\Sub")))
        << "a folder is asked about without its closing separator";
}

TEST_F(InUseRefusalTest, NothingIsRefusedWithoutPasses) {
    EXPECT_FALSE(refused(nullptr, {"C:\\Daten\\a.txt", "C:\\"}));
    EXPECT_TRUE(m_desktop.messages().isEmpty());
}

TEST_F(InUseRefusalTest, TheQueueRefusesWhatItsRunningAndWaitingPassesUseUntilTheyEnd) {
    m_drives.make_file("C:\\Daten\\b.txt", "B");
    m_drives.make_file("D:\\Weg", "a file where the first pass needs a folder");
    // The callback's answer of false is only what the queue is given here; the test does not
    // depend on it further.
    CopyQueue queue([](const QByteArray&) { return false; });
    std::optional<int> asking;
    QObject::connect(&queue, &CopyQueue::asked, [&asking](int id, int) { asking = id; });
    // D:\Weg is a file, so the first pass cannot create its target folder and stops to ask,
    // keeping the second pass waiting behind it.
    const int first = queue.add(
        plan_copy(m_drives.fs(), {{"a.txt"}, "C:\\Daten\\", "D:\\Weg\\Ziel", false}), "Erster");
    queue.add(plan_copy(m_drives.fs(), {{"b.txt"}, "C:\\Daten\\", "D:\\Ziel", true}), "Zweiter");
    // Both waits are bounded at a minute.
    ASSERT_TRUE(QTest::qWaitFor([&asking] { return asking.has_value(); }, 60000));
    ASSERT_EQ(*asking, first);
    EXPECT_EQ(queue.waiting().size(), 1);

    EXPECT_TRUE(refused(&queue, {"C:\\Daten\\a.txt"}));
    EXPECT_EQ(m_desktop.messages().last().text, in_use_message("C:\\Daten\\a.txt", "Erster"));
    // A waiting pass counts too, through the target it will write.
    EXPECT_TRUE(refused(&queue, {"D:\\Ziel\\b.txt"}));
    EXPECT_EQ(m_desktop.messages().last().text, in_use_message("D:\\Ziel\\b.txt", "Zweiter"));
    EXPECT_TRUE(refused(&queue, {"D:\\"}));
    EXPECT_EQ(m_desktop.messages().last().text, in_use_message("D:\\", "Erster"));
    // Neither pass uses the Sub folder, the prefix sibling a.txt2 or a target name that no pass
    // writes.
    EXPECT_FALSE(refused(&queue, {"C:\\Daten\\Sub", "C:\\Daten\\a.txt2", "D:\\Ziel\\a.txt"}));
    EXPECT_EQ(m_desktop.messages().size(), 3);

    // Answering the question lets the first pass end and the second one run.
    queue.answer(first, false);
    ASSERT_TRUE(QTest::qWaitFor([&queue] { return queue.is_idle(); }, 60000));
    EXPECT_EQ(m_drives.content("D:\\Ziel\\b.txt"), "B");
    // Once the queue is idle, nothing it used is refused, and no further message appears.
    EXPECT_FALSE(refused(&queue, {"C:\\Daten\\a.txt", "D:\\Ziel\\b.txt", "D:\\"}));
    EXPECT_EQ(m_desktop.messages().size(), 3);
}

} // namespace zr
