/*
 * Runs Removal against a staged installation in a temporary folder, with a scripted desktop
 * answering its messages and an empty dpkg information folder. It also tests check_removal_log and
 * PackageOwners directly. The fixture writes the files plus a link, bin/zonderel, that points
 * outside the prefix, and writes logs naming them. everything() takes a sorted snapshot of the
 * tree, so each refusal can be shown to leave every entry as it was. The cases cover confirmation,
 * folders that are not empty, hostile, damaged, oversized or FIFO logs, package-owned
 * installations, bad arguments and a second run.
 */
#include "tests/support/scripted_desktop.h"

#include "uninstall/removal_tool/package_owners.h"
#include "uninstall/removal_tool/removal.h"
#include "uninstall/removal_tool/removal_log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

namespace zr {

namespace {

// A staged installation below <temp>/inst, a folder of somebody else's files beside it, and
// an empty dpkg information folder.
class RemovalTest : public testing::Test {
protected:
    void SetUp() override {
        // The temporary path's links are resolved so the prefix is literal, because log paths that
        // pass through a link are refused, as the Verknüpfung cases show.
        m_root = QFileInfo(m_temp.path()).canonicalFilePath();
        m_prefix = m_root + "/inst";
        for (const char* file :
             {"lib/zonderel/zrmain", "lib/zonderel/uninstall", "lib/zonderel/uninstall-tool",
              "share/zonderel/Zonderel.hlp", "share/zonderel/ST5UNST.LOG",
              "share/applications/zonderel.desktop", "share/applications/andere.desktop"})
            make_file(m_prefix + '/' + file);
        // victim lies outside the prefix. The log lists the link to it, bin/zonderel, so tests can
        // check that the link goes and its target stays.
        make_file(m_root + "/outside/victim");
        QDir().mkpath(m_prefix + "/bin");
        QFile::link(m_root + "/outside/victim", m_prefix + "/bin/zonderel");
        // No package owns anything unless a test writes a .list file into this folder.
        QDir().mkpath(m_root + "/dpkg");
        QDir().mkpath(m_root + "/log");
    }

    static void make_file(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // ASSERT inside a void helper only leaves the helper; the calling test carries on after a
        // failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    // The log of the staged installation, with the given lines added.
    QString write_log(const QStringList& extra = {}) {
        QStringList lines;
        for (const char* path :
             {"lib/zonderel/", "share/zonderel/", "lib/zonderel/zrmain", "lib/zonderel/uninstall",
              "lib/zonderel/uninstall-tool", "share/zonderel/Zonderel.hlp",
              "share/zonderel/ST5UNST.LOG", "share/applications/zonderel.desktop", "bin/zonderel"})
            lines << m_prefix + '/' + path;
        lines << extra;
        // Lines end in CRLF, and the last line has one as well.
        return write_log_text((lines.join("\r\n") + "\r\n").toUtf8());
    }

    QString write_log_text(const QByteArray& text) {
        const QString path = m_root + "/log/ST5UNST.LOG";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    int run(const QStringList& arguments) {
        // PackageOwners is built on every run, so .list files a test wrote beforehand are taken
        // into account.
        const PackageOwners owners(m_root + "/dpkg");
        return Removal(m_desktop, owners, m_prefix, m_prefix + "/lib/zonderel/uninstall-tool")
            .run(arguments);
    }

    bool exists(const QString& path) const {
        // isSymLink also catches a link whose target is gone, which exists() alone reports as
        // missing because it follows the link.
        return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    }
    // Everything the staged installation holds, and the files beside it; not the log.
    std::string everything() const {
        QStringList found;
        for (const QString& folder : {m_prefix, m_root + "/outside"}) {
            // System and Hidden bring in links with missing targets, FIFOs and dot files, so a
            // change to any of them also changes the snapshot.
            QDirIterator walk(folder,
                              QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                              QDirIterator::Subdirectories);
            while (walk.hasNext())
                found << walk.next();
        }
        // Sorting makes two snapshots compare equal whatever order the walk takes.
        found.sort();
        return found.join(u'\n').toStdString();
    }

    QTemporaryDir m_temp;
    QString m_root;
    QString m_prefix;
    test::ScriptedDesktop m_desktop;
};

} // namespace

TEST_F(RemovalTest, RemovesTheListedFilesAndTheListedFoldersLeftEmpty) {
    const QString log = write_log();
    // A single yes confirms. The first message asks about the seven files of the log, and the
    // second reports that the removal is done.
    m_desktop.answer_messages({MessageAnswer::yes});
    EXPECT_EQ(run({"-n", log}), 0);
    for (const char* gone :
         {"lib/zonderel", "share/zonderel", "bin/zonderel", "share/applications/zonderel.desktop"})
        EXPECT_FALSE(exists(m_prefix + '/' + gone)) << gone;
    // Not listed: the other program's entry, the folders around, and the link's target.
    EXPECT_TRUE(exists(m_prefix + "/share/applications/andere.desktop"));
    // bin is not in the log, so it stays even though the link inside it is gone.
    EXPECT_TRUE(exists(m_prefix + "/bin"));
    EXPECT_TRUE(exists(m_root + "/outside/victim"));
    ASSERT_EQ(m_desktop.messages().size(), 2);
    EXPECT_EQ(m_desktop.messages()[0].buttons, MessageButtons::yes_no);
    EXPECT_TRUE(m_desktop.messages()[0].text.contains("7 Dateien"));
    EXPECT_EQ(m_desktop.messages()[0].title, "Zonderel deinstallieren");
    EXPECT_EQ(m_desktop.messages()[1].text, "Zonderel wurde entfernt.");
}

TEST_F(RemovalTest, AListedFolderThatStillHoldsAFileStays) {
    // A file the log does not list keeps lib/zonderel in place, while share/zonderel, left empty,
    // is removed.
    make_file(m_prefix + "/lib/zonderel/eigene-notiz.txt");
    m_desktop.answer_messages({MessageAnswer::yes});
    EXPECT_EQ(run({"-n", write_log()}), 0);
    EXPECT_TRUE(exists(m_prefix + "/lib/zonderel/eigene-notiz.txt"));
    EXPECT_FALSE(exists(m_prefix + "/lib/zonderel/zrmain"));
    EXPECT_FALSE(exists(m_prefix + "/share/zonderel"));
}

TEST_F(RemovalTest, NoRemovesNothing) {
    const QString log = write_log();
    const std::string before = everything();
    // Answering no ends the run with exit code 1 and no further message.
    m_desktop.answer_messages({MessageAnswer::no});
    EXPECT_EQ(run({"-n", log}), 1);
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(m_desktop.messages().size(), 1);
}

TEST_F(RemovalTest, AHostileOrDamagedLogRemovesNothingAtAll) {
    QDir().mkpath(m_root + "/outside/tree");
    // lib/weg links out of the prefix, so log paths through it name the outside tree.
    QFile::link(m_root + "/outside", m_prefix + "/lib/weg");
    const struct {
        QStringList lines;
        const char* says;
    } cases[] = {
        {{m_root + "/outside/victim"}, "Zeile 10"},
        {{m_prefix + "/../outside/victim"}, "Zeile 10"},
        {{"outside/victim"}, "relativer Pfad"},
        {{"", m_prefix + "/share/applications/andere.desktop"}, "leere Zeile"},
        {{m_prefix}, "Zeile 10"},
        {{m_prefix + "/"}, "Zeile 10"},
        {{"/"}, "Zeile 10"},
        {{m_prefix + "/lib/weg/victim"}, "Verknüpfung"},
        {{m_prefix + "/lib/weg/tree/"}, "Verknüpfung"},
        // The host would be given the name only up to the zero byte: Zonderel.hlp itself.
        {{m_prefix + "/share/zonderel/Zonderel.hlp" + QChar(u'\0') + ".alt"}, "unzulässiger Pfad"},
        {{m_prefix + "/share/zonderel/Zonderel.hlp\t"}, "unzulässiger Pfad"},
    };
    // No case may change the tree, so every case compares against this one snapshot.
    const std::string before = everything();
    for (const auto& c : cases) {
        m_desktop = test::ScriptedDesktop();
        // A fresh desktop is made per case, and two yes answers are supplied. If the tool asked
        // instead of refusing, removal would go ahead and the snapshot would differ.
        m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
        const QString log = write_log(c.lines);
        EXPECT_EQ(run({"-n", log}), 1) << c.lines.join('|').toStdString();
        EXPECT_EQ(everything(), before) << c.lines.join('|').toStdString();
        ASSERT_EQ(m_desktop.messages().size(), 1);
        EXPECT_EQ(m_desktop.messages()[0].buttons, MessageButtons::ok);
        EXPECT_TRUE(m_desktop.messages()[0].text.contains(QString::fromUtf8(c.says)))
            << m_desktop.messages()[0].text.toStdString();
        EXPECT_TRUE(m_desktop.messages()[0].text.endsWith("Es wurde nichts entfernt."));
    }
}

TEST_F(RemovalTest, RefusesBytesThatAreNoTextAndAnEmptyLog) {
    const std::string before = everything();
    // Empty text, a lone newline, and a line that ends in a byte which is not valid UTF-8 are each
    // refused with exit code 1 and one message.
    for (const QByteArray& text : {QByteArray(), QByteArray("\n"),
                                   (m_prefix + "/lib/zonderel/zrmain").toUtf8() + "\xff\n"}) {
        m_desktop = test::ScriptedDesktop();
        EXPECT_EQ(run({"-n", write_log_text(text)}), 1);
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(m_desktop.messages().size(), 1);
    }
}

// A log larger than any installation writes is refused unread, though every line of it is
// sound, and a FIFO in the log's place holds nothing up.
TEST_F(RemovalTest, AnOversizedLogOrAFifoRemovesNothing) {
    const std::string before = everything();
    const QByteArray line = (m_prefix + "/lib/zonderel/zrmain\n").toUtf8();
    // With floor(max / size) + 1 lines the file is always larger than max_log_size. For example, a
    // limit of 100 with 30-byte lines gives 4 lines, 120 bytes.
    const QString big = write_log_text(line.repeated(int(max_log_size / line.size()) + 1));
    const QString fifo = m_root + "/log/fifo.LOG";
    // Nothing ever opens the FIFO for writing. Expecting a "not found" message with exit 1 shows
    // the tool refuses it instead of blocking on a read.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString log;
        const char* says;
    } cases[] = {{big, "ist zu groß (mehr als 1 MB)."}, {fifo, "wurde nicht gefunden."}};
    for (const auto& c : cases) {
        m_desktop = test::ScriptedDesktop();
        m_desktop.answer_messages({MessageAnswer::yes, MessageAnswer::yes});
        EXPECT_EQ(run({"-n", c.log}), 1) << c.says;
        EXPECT_EQ(everything(), before);
        ASSERT_EQ(m_desktop.messages().size(), 1);
        EXPECT_TRUE(m_desktop.messages()[0].text.contains(QString::fromUtf8(c.says)))
            << m_desktop.messages()[0].text.toStdString();
    }
}

TEST_F(RemovalTest, APackagesInstallationIsLeftToThePackageManager) {
    QFile list(m_root + "/dpkg/zonderel.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The lines name the prefix's lib/zonderel and zrmain, both of which are in the log, so the
    // package zonderel owns part of the installation.
    list.write(
        ("/.\n" + m_prefix + "/lib/zonderel\n" + m_prefix + "/lib/zonderel/zrmain\n").toUtf8());
    list.close();
    const std::string before = everything();
    EXPECT_EQ(run({"-n", write_log()}), 1);
    EXPECT_EQ(everything(), before);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_TRUE(m_desktop.messages()[0].text.contains("sudo apt remove zonderel"))
        << m_desktop.messages()[0].text.toStdString();
}

TEST_F(RemovalTest, ThePackageOfTheToolItselfAlsoKeepsEveryFile) {
    QFile list(m_root + "/dpkg/zonderel:amd64.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The only owned file is uninstall-tool, which is both in the log and the tool's own path. The
    // message must name the package together with its :amd64 suffix.
    list.write((m_prefix + "/lib/zonderel/uninstall-tool\n").toUtf8());
    list.close();
    const std::string before = everything();
    EXPECT_EQ(run({"-n", write_log({m_prefix + "/share/applications/andere.desktop"})}), 1);
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(m_desktop.messages()[0].text.contains("zonderel:amd64"));
}

TEST_F(RemovalTest, AMissingLogOrCommandLineLeavesEverything) {
    const std::string before = everything();
    // A missing log file, no arguments, -n with no log, and a relative log name each give exit 1
    // after one message.
    for (const QStringList& arguments :
         {QStringList{"-n", m_root + "/log/fehlt.log"}, QStringList{}, QStringList{"-n"},
          QStringList{"-n", "ST5UNST.LOG"}}) {
        m_desktop = test::ScriptedDesktop();
        EXPECT_EQ(run(arguments), 1);
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(m_desktop.messages().size(), 1);
    }
}

TEST_F(RemovalTest, AnInstallationAlreadyGoneAsksNothing) {
    const QString log = write_log();
    m_desktop.answer_messages({MessageAnswer::yes});
    ASSERT_EQ(run({"-n", log}), 0);
    m_desktop = test::ScriptedDesktop();
    // The second run finds the log's entries gone, reports that without asking, and still returns
    // 0.
    EXPECT_EQ(run({"-n", log}), 0);
    ASSERT_EQ(m_desktop.messages().size(), 1);
    EXPECT_EQ(m_desktop.messages()[0].text, "Zonderel ist bereits entfernt.");
}

TEST(PackageOwners, KnowsAFileByEitherNameOnAMergedUsr) {
    QTemporaryDir info;
    QFile list(info.path() + "/coreutils.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // /bin is listed as a folder, and the expected result treats /bin and /usr/bin as one. So
    // /usr/bin/ls and /bin/env match by their other names, and zrmain, which no list names, is
    // absent.
    list.write("/.\n/bin\n/bin/ls\n/usr/bin/env\n");
    list.close();
    const QMap<QString, QString> owners =
        PackageOwners(info.path()).owners({"/usr/bin/ls", "/bin/env", "/usr/bin/zrmain"});
    EXPECT_EQ(owners,
              (QMap<QString, QString>{{"/usr/bin/ls", "coreutils"}, {"/bin/env", "coreutils"}}));
}

TEST(RemovalLog, ReadsFilesAndFoldersInsideThePrefix) {
    // A trailing slash makes a folder and is dropped. CRLF and LF both end lines, and a space
    // stays part of a name.
    const LogCheck check =
        check_removal_log("/opt/zr/lib/\r\n/opt/zr/lib/a\n/opt/zr/b c\n", "/opt/zr");
    ASSERT_FALSE(check.refusal);
    EXPECT_EQ(check.log.folders, QStringList({"/opt/zr/lib"}));
    EXPECT_EQ(check.log.files, QStringList({"/opt/zr/lib/a", "/opt/zr/b c"}));
    // /opt/zrx shares the prefix's text but lies outside /opt/zr. A doubled slash is also refused.
    EXPECT_TRUE(check_removal_log("/opt/zrx/a\n", "/opt/zr").refusal);
    EXPECT_TRUE(check_removal_log("/opt/zr//a\n", "/opt/zr").refusal);
}

// Found by fuzzing: ".." above the root, which cleaning leaves as it is.
TEST(RemovalLog, RefusesDotsAboveTheRoot) {
    for (const char* prefix : {"/", "/usr/local"}) {
        const LogCheck check = check_removal_log("/k\n/o/\n/o\n/o/\n/..", prefix);
        ASSERT_TRUE(check.refusal) << prefix;
        EXPECT_EQ(check.refusal->line, std::strcmp(prefix, "/") == 0 ? 5 : 1);
    }
    // /../etc/passwd is refused as unclean rather than read as /etc/passwd.
    EXPECT_EQ(check_removal_log("/../etc/passwd\n", "/").refusal->fault, LogFault::unclean_path);
}

// Found by fuzzing: a carriage return and zero bytes inside a line.
TEST(RemovalLog, RefusesControlCharactersInAPath) {
    const QByteArray log("/usr/local/bin/zonderel\r\n/usr/local/lib/zonderel/\r\0\0\0\0\0\0\0\0\n",
                         59);
    for (const char* prefix : {"/", "/usr/local"}) {
        const LogCheck check = check_removal_log(log, prefix);
        ASSERT_TRUE(check.refusal) << prefix;
        EXPECT_EQ(check.refusal->line, 2);
        EXPECT_EQ(check.refusal->fault, LogFault::unclean_path);
    }
}

} // namespace zr
