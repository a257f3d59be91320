/*
 * Tests CopyQueue, which runs copy and move passes one at a time and reports each pass's start,
 * each question it asks and its end. The fixture fills C:\S with five small files and records
 * every signal as a short string in m_events. Tests answer questions through the m_on_ask hook,
 * which the asked handler calls. wait_until runs the event loop so signals sent from the queue's
 * thread are delivered before the test checks the recorded events and the host trees.
 */
#include "main/fileops/copy_queue.h"

#include "main/fileops/walk_rules.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/temp_drives.h"

#include "common/linux_dos_fs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace zr {

namespace {

// Lets the window's events run until done says so; false after half a minute.
bool wait_until(const std::function<bool()>& done) {
    // The single-shot timer's own expiry event wakes the blocking processEvents call, so the loop
    // cannot wait forever when no other events arrive.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(30000);
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // done() is checked once more, so a condition that turns true exactly at the deadline still
    // counts as success.
    return done();
}

class CopyQueueTest : public ::testing::Test {
public:
    void SetUp() override {
        m_drives.make_folder("C:\\S");
        for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
            m_drives.make_file(QString("C:\\S\\") + name, name);
        // The queue gets a callback that decides, through may_cross_into on the drives' file
        // system, whether a pass may enter a given host path.
        m_queue = std::make_unique<CopyQueue>(
            [this](const QByteArray& host) { return may_cross_into(m_drives.fs(), host); });
        QObject::connect(m_queue.get(), &CopyQueue::started,
                         [this](int id) { m_events << QString("start %1").arg(id); });
        // The check fails if asked is delivered on the worker's thread rather than the
        // application's main thread; m_on_ask may then call answer or cancel directly.
        QObject::connect(m_queue.get(), &CopyQueue::asked, [this](int id, int code) {
            m_events << QString("ask %1 %2").arg(id).arg(code);
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            if (m_on_ask)
                m_on_ask(id);
        });
        // The LeftBehind list is ignored here; only the id and the cancelled flag are recorded.
        QObject::connect(m_queue.get(), &CopyQueue::finished,
                         [this](int id, bool cancelled, const QList<LeftBehind>&) {
                             m_events
                                 << QString("end %1%2").arg(id).arg(cancelled ? " cancelled" : "");
                         });
    }

    // Every plan takes its names from C:\S\; the returned id is the one the queue assigns, and the
    // tests expect 1, 2, 3 in the order of the add calls.
    int add(const QStringList& names, const QString& destination, bool move = false) {
        return m_queue->add(plan_copy(m_drives.fs(), {names, "C:\\S\\", destination, move}),
                            destination);
    }
    QStringList tree(const QString& dos_folder) {
        return test::host_tree(m_drives.host(dos_folder));
    }

    // Two drives, C and D, mapped to temporary host folders.
    test::TempDrives m_drives{"CD"};
    std::unique_ptr<CopyQueue> m_queue;
    QStringList m_events;
    std::function<void(int id)> m_on_ask;
};

} // namespace

// The folder D:\Eins\2.txt blocks the second file of pass 1, so pass 1 asks while passes 2 and 3
// wait behind it.
TEST_F(CopyQueueTest, PassesRunInTurnAndAWaitingOneCancelledNeverStarts) {
    // The first pass asks at its second file, with the others waiting behind it.
    m_drives.make_folder("D:\\Eins\\2.txt");
    m_on_ask = [this](int id) {
        if (id != 1)
            return;
        EXPECT_EQ(m_queue->waiting(), (QList<int>{2, 3}));
        // pass_using already matches the destination of pass 2, which waits and whose folder does
        // not exist yet.
        EXPECT_EQ(m_queue->pass_using(m_drives.host("D:\\Zwei")), "D:\\Zwei");
        // Cancelling a waiting pass makes it end as cancelled at once: "end 2 cancelled" comes
        // before "end 1" and "start 2" never appears.
        m_queue->cancel(2);
        m_queue->answer(1, false);
    };
    EXPECT_EQ(add({"1.txt", "2.txt", "3.txt"}, "D:\\Eins"), 1);
    EXPECT_EQ(add({"1.txt"}, "D:\\Zwei"), 2);
    EXPECT_EQ(add({"4.txt", "5.txt"}, "D:\\Drei", true), 3);
    ASSERT_TRUE(wait_until([this] { return m_queue->is_idle() && m_events.size() == 6; }));

    // Six events: pass 1 starts, asks, pass 2 ends cancelled, pass 1 ends, then pass 3 runs in
    // full.
    EXPECT_EQ(m_events,
              (QStringList{"start 1", "ask 1 75", "end 2 cancelled", "end 1", "start 3", "end 3"}));
    EXPECT_EQ(tree("D:\\Eins"), (QStringList{"1.txt", "2.txt", "3.txt"}))
        << "the failed file's folder stays; the pass goes on after it";
    EXPECT_FALSE(m_drives.host_exists("D:\\Zwei"));
    EXPECT_EQ(tree("D:\\Drei"), (QStringList{"4.txt", "5.txt"}));
    EXPECT_EQ(tree("C:\\S"), (QStringList{"1.txt", "2.txt", "3.txt"})) << "the move took its own";
}

// Each case leaves a folder named 3.txt in the destination, so the move of five files asks at its
// third entry, and the case's answer decides what follows.
TEST_F(CopyQueueTest, TheWindowsAnswerRepeatsOrCancelsThePassWhereItWaits) {
    struct Case {
        const char* name;
        std::function<void(CopyQueueTest&, int id)> answer;
        QStringList copied;
        QStringList source_left;
        bool cancelled;
    };
    const Case cases[] = {
        {"repeat once the way is free",
         [](CopyQueueTest& t, int id) {
             // Removing the blocking folder before answering true lets the repeated attempt
             // succeed.
             QDir(t.m_drives.host("D:\\Ziel\\3.txt")).removeRecursively();
             t.m_queue->answer(id, true);
         },
         {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"},
         {},
         false},
        {"decline: the move goes on and keeps the source of what failed",
         [](CopyQueueTest& t, int id) { t.m_queue->answer(id, false); },
         {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"},
         {"3.txt"},
         false},
        {"cancel at the third entry",
         [](CopyQueueTest& t, int id) { t.m_queue->cancel(id); },
         {"1.txt", "2.txt", "3.txt"},
         {"3.txt", "4.txt", "5.txt"},
         true},
    };
    // Each round starts afresh: the destination is cleared, the source files the previous move
    // took are made again, and the blocking folder is put back.
    for (const Case& c : cases) {
        QDir(m_drives.host("D:\\Ziel")).removeRecursively();
        for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
            m_drives.make_file(QString("C:\\S\\") + name, name);
        m_drives.make_folder("D:\\Ziel\\3.txt");
        m_events.clear();
        // c is captured by reference; that is safe because the handler is replaced before the loop
        // moves on to the next case.
        m_on_ask = [this, &c](int id) { c.answer(*this, id); };
        const int id = add({"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"}, "D:\\Ziel", true);
        // Three events per run: start, ask and end.
        ASSERT_TRUE(wait_until([this] { return m_queue->is_idle() && m_events.size() == 3; }))
            << c.name;
        EXPECT_EQ(m_events.last(), QString("end %1%2").arg(id).arg(c.cancelled ? " cancelled" : ""))
            << c.name;
        EXPECT_EQ(tree("D:\\Ziel"), c.copied) << c.name;
        EXPECT_EQ(tree("C:\\S"), c.source_left) << c.name;
        // Only in the repeat case does 3.txt end up as a file; its content must then be that of
        // the moved source.
        if (QFileInfo(m_drives.host("D:\\Ziel\\3.txt")).isFile()) {
            EXPECT_EQ(m_drives.content("D:\\Ziel\\3.txt"), "3.txt") << c.name;
        }
    }
}

// The busy-wait below never runs events, so the finished signal is still queued for the main
// thread while running() and waiting() already report nothing left.
TEST_F(CopyQueueTest, TheQueueIsIdleOnlyOnceTheEndOfEveryPassHasBeenTold) {
    add({"1.txt"}, "D:\\Ziel");
    EXPECT_FALSE(m_queue->is_idle());
    // The worker is done, but its end has not reached the window's thread yet.
    while (m_queue->running() || !m_queue->waiting().isEmpty())
        std::this_thread::yield();
    // is_idle must stay false until the end of every pass has actually been delivered.
    EXPECT_FALSE(m_queue->is_idle()) << "a window closing now would miss the pass's report";
    ASSERT_TRUE(wait_until([this] { return m_queue->is_idle(); }));
    EXPECT_EQ(m_events, (QStringList{"start 1", "end 1"}));
}

// pass_using matches a queued pass's sources, each folder above them up to the drive root, its
// destination and the destination files its plan names, and the folders above a destination not
// yet made.
TEST_F(CopyQueueTest, APassNamesWhatItReadsAndWritesAndTheFoldersAboveThem) {
    m_drives.make_folder("D:\\Ziel\\1.txt");
    // The handler never answers, so pass 1 stays waiting at its first file and pass 2 stays
    // queued.
    m_on_ask = [](int) {}; // the pass waits, and so stays in the queue
    add({"1.txt", "2.txt"}, "D:\\Ziel");
    add({"3.txt"}, "D:\\Neu\\Tief"); // waits, for a destination not made yet
    // The two events are "start 1" and pass 1's question.
    ASSERT_TRUE(wait_until([this] { return m_events.size() == 2; }));
    const struct {
        const char* dos;
        bool used;
    } cases[] = {
        {"C:\\S\\1.txt", true},
        {"C:\\S", true},
        {"C:\\", true},
        {"D:\\Ziel", true},
        {"D:\\Ziel\\2.txt", true},
        {"C:\\S\\4.txt", false},
        {"D:\\Ziel\\x.txt", false},
        {"D:\\Anders", false},
        {"D:\\Neu", true},
        {"D:\\Neu\\Tief\\3.txt", true},
        {"D:\\Neu\\Tief\\4.txt", false},
    };
    // has_value() reflects only whether some pass matched; the returned destination itself is not
    // checked here.
    for (const auto& c : cases)
        EXPECT_EQ(m_queue->pass_using(m_drives.host(c.dos)).has_value(), c.used) << c.dos;
    // Ending the queue while the pass waits for an answer does not hang.
    m_queue.reset();
    // Only the pre-existing folder 1.txt is there: the pass waited at its first file and wrote
    // nothing before the queue was destroyed.
    EXPECT_EQ(tree("D:\\Ziel"), (QStringList{"1.txt"}));
}

} // namespace zr
