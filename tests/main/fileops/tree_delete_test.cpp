/*
 * Checks that removing a folder tree through the DOS-style file layer deletes what lies in it and
 * nothing else. Each test builds a tree under C:\Daten next to fixed neighbours, runs TreeDelete
 * on it, and then compares what is left on the host. Links, another drive's root, a mounted file
 * system, wildcard characters and host names the layer cannot express are all placed inside the
 * tree. Outside the tree, every test expects the neighbours and the current folder to be
 * unchanged.
 */
#include "main/fileops/tree_delete.h"
#include "main/startup/program_state.h"

#include "tests/main/fileops/host_tree.h"
#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_drives.h"

#include "common/file_attributes.h"
#include "common/linux_dos_fs.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

namespace zr {

namespace {

// attributes holds file-attribute flags; zero leaves them unset.
struct NewEntry {
    const char* path; // below C:\Daten\Baum; a trailing "\" makes a folder
    std::uint32_t attributes = 0;
};

class TreeDeleteTest : public ::testing::Test {
protected:
    // A folder with a file, an empty folder and a loose file sit beside every tree, and the
    // current folder is C:\Daten, so any overreach shows.
    void SetUp() override {
        m_drives.make_folder("C:\\Daten\\Nachbar");
        m_drives.make_file("C:\\Daten\\Nachbar\\n.txt", "neighbour");
        m_drives.make_folder("C:\\Daten\\Leer");
        m_drives.make_file("C:\\Daten\\neben.txt", "beside");
        ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
    }

    // Builds the root, then each entry in order; a file's parent folder is made before the file,
    // and every file gets the content "x".
    void make(const QString& tree, std::initializer_list<NewEntry> entries) {
        m_drives.make_folder(tree);
        for (const NewEntry& entry : entries) {
            const QString path = tree + "\\" + QString::fromUtf8(entry.path);
            if (path.endsWith('\\')) {
                m_drives.make_folder(path.chopped(1), entry.attributes);
                continue;
            }
            m_drives.make_folder(path.left(path.lastIndexOf('\\')));
            m_drives.make_file({.path = path, .content = "x", .attributes = entry.attributes});
        }
    }
    void remove_tree(const QString& folder) {
        // A fresh TreeDelete is built for each removal, so no state is shared between calls.
        TreeDelete(m_state, m_drives.fs(), m_desktop).remove_tree(folder);
    }
    // What lies beside the tree in C:\Daten stays as it was.
    void expect_neighbours_untouched() {
        EXPECT_EQ(m_drives.content("C:\\Daten\\Nachbar\\n.txt"), "neighbour");
        EXPECT_EQ(m_drives.content("C:\\Daten\\neben.txt"), "beside");
        EXPECT_TRUE(m_drives.host_exists("C:\\Daten\\Leer"));
        // The current folder must also be left where it was.
        EXPECT_EQ(m_drives.fs().current_directory(), "C:\\Daten");
    }

    test::TempDrives m_drives{"CD"};
    test::ScriptedDesktop m_desktop;
    ProgramState m_state;
};

} // namespace

TEST_F(TreeDeleteTest, FilesAndEmptyFoldersAtSeveralLevelsGoCompletely) {
    const struct {
        const char* name;
        std::initializer_list<NewEntry> entries;
    } cases[] = {
        {"files only",
         {{"A\\B\\"}, {"Z\\"}, {"a.txt"}, {"A\\b.txt"}, {"A\\B\\c.txt"}, {"Z\\d.txt"}}},
        {"empty folders at several levels",
         {{"E1\\"},
          {".versteckt\\"},
          {"A\\E2\\"},
          {"A\\a.txt"},
          {"A\\B\\E3\\E4\\"},
          {"A\\B\\b.txt"},
          {"A\\B\\C\\E5\\"},
          {"A\\B\\C\\c.txt"}}},
        {"ten levels of empty folders", {{"1\\2\\3\\4\\5\\6\\7\\8\\9\\10\\"}}},
        {"more empty branches than passes",
         {{"a\\1\\x\\"},
          {"b\\1\\x\\"},
          {"c\\1\\x\\"},
          {"d\\1\\x\\"},
          {"e\\1\\x\\"},
          {"f\\1\\x\\"},
          {"g\\1\\x\\"},
          {"h\\1\\x\\"},
          {"i\\1\\x\\"},
          {"j\\1\\x\\"},
          {"k\\1\\x\\"},
          {"l\\1\\x\\"}}},
        {"hidden, system and read-only",
         {{"ro.txt", attr::read_only},
          {"Sub\\", attr::read_only | attr::hidden},
          {"Sub\\.versteckt", attr::hidden},
          {"Sub\\sys", attr::system | attr::archive},
          {"Sub\\alles", attr::read_only | attr::hidden | attr::system}}},
    };
    for (const auto& c : cases) {
        // Clears any leftover of the previous case on the host before building the next.
        QDir(m_drives.host("C:\\Daten\\Baum")).removeRecursively();
        make("C:\\Daten\\Baum", c.entries);
        remove_tree("C:\\Daten\\Baum");
        // The case name is streamed with a failure, so the failing case is named.
        EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\Baum")) << c.name;
        expect_neighbours_untouched();
    }
    // No case may raise a message, including the read-only, hidden and system entries.
    EXPECT_EQ(m_desktop.messages().size(), 0);
}

TEST_F(TreeDeleteTest, LinksAreRemovedAndTheirTargetsKept) {
    make("C:\\Aussen", {{"Ziel\\"}, {"Ziel\\wichtig.txt"}, {"Ziel\\Leer\\"}, {"ziel.txt"}});
    // A snapshot of the outside tree, taken before any link points into it.
    const QStringList outside = test::host_tree(m_drives.host("C:\\Aussen"));
    make("C:\\Daten\\Baum", {{"Sub\\"}, {"Sub\\echt.txt"}});
    m_drives.make_link("C:\\Daten\\Baum\\zum-ordner", m_drives.host("C:\\Aussen\\Ziel"));
    m_drives.make_link("C:\\Daten\\Baum\\Sub\\zur-datei", m_drives.host("C:\\Aussen\\ziel.txt"));
    m_drives.make_link("C:\\Daten\\Baum\\Sub\\kaputt", "nirgends");
    // This link points back to C:\Daten itself; following it would reach the tree's own parent and
    // the neighbours.
    m_drives.make_link("C:\\Daten\\Baum\\zurück", m_drives.host("C:\\Daten"));
    remove_tree("C:\\Daten\\Baum");
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\Baum"));
    // Removing the links must leave the folder and file they point to, and everything around them,
    // exactly as before.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Aussen")), outside);
    EXPECT_EQ(m_drives.content("C:\\Aussen\\Ziel\\wichtig.txt"), "x");
    expect_neighbours_untouched();
}

TEST_F(TreeDeleteTest, AnotherDrivesRootInsideTheTreeIsLeftWhole) {
    make("C:\\Daten\\Baum", {{"Stick\\Leer\\"}, {"Stick\\fremd.txt"}, {"Sub\\eigen.txt"}, {"a"}});
    m_drives.settings().put("drives", "d", m_drives.host("C:\\Daten\\Baum\\Stick"));
    // Drive D: now maps to a folder inside the tree, and the file layer is rebuilt to take up the
    // changed setting.
    m_drives.rebuild_fs();
    // The current folder is set again on the rebuilt layer, because the neighbour check reads it.
    ASSERT_TRUE(m_drives.fs().change_directory("C:\\Daten"));
    remove_tree("C:\\Daten\\Baum");
    // The other drive's root and all it holds stay; the rest goes, and Baum itself stays because
    // it is not empty.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Daten\\Baum")),
              (QStringList{"Stick", "Stick/Leer", "Stick/fremd.txt"}));
    expect_neighbours_untouched();
}

// A medium mounted below the tree that is no drive of ours; mounting needs the right to.
TEST_F(TreeDeleteTest, AnotherFileSystemInsideTheTreeIsLeftWhole) {
    make("C:\\Daten\\Baum", {{"Stick\\"}, {"Sub\\eigen.txt"}, {"a"}});
    const QByteArray mount_point = QFile::encodeName(m_drives.host("C:\\Daten\\Baum\\Stick"));
    if (mount("zr-test", mount_point.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    struct Unmount {
        QByteArray path;
        // Detaches lazily, so the tmpfs is unmounted even if it is still busy or an assertion
        // failed.
        ~Unmount() { umount2(path.constData(), MNT_DETACH); }
    } unmount{mount_point};
    // Made after the mount, so these entries live on the tmpfs.
    make("C:\\Daten\\Baum\\Stick", {{"Leer\\"}, {"Tief\\Leer\\"}, {"Tief\\fremd.txt"}});
    remove_tree("C:\\Daten\\Baum");
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Daten\\Baum")),
              (QStringList{"Stick", "Stick/Leer", "Stick/Tief", "Stick/Tief/Leer",
                           "Stick/Tief/fremd.txt"}));
    expect_neighbours_untouched();
}

TEST_F(TreeDeleteTest, NamesAreTakenLiterally) {
    // The tree is named * and holds ? and * entries, so any wildcard expansion would reach the
    // sibling a.
    make("C:\\Daten\\*", {{"x.txt"}, {"?\\"}, {"?\\y"}, {"*"}});
    make("C:\\Daten\\a", {{"x.txt"}, {"Leer\\"}});
    remove_tree("C:\\Daten\\*");
    EXPECT_FALSE(m_drives.host_exists("C:\\Daten\\*"));
    // The sibling folder with its file and empty folder stays whole.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Daten\\a")), (QStringList{"Leer", "x.txt"}));
    expect_neighbours_untouched();
}

TEST_F(TreeDeleteTest, EntriesTheLayerCannotNameStayAndTheRestGoes) {
    make("C:\\Daten\\Baum", {{"Sub\\"}, {"Sub\\gut.txt"}, {"Sub\\Tief\\b.txt"}, {"a.txt"}});
    // A backslash is the layer's path separator, so this host name cannot be expressed through it.
    m_drives.make_host_file("C:\\Daten\\Baum\\Sub", "mit\\strich");
    // This name is not valid UTF-8.
    const QByteArray odd = "kein-utf8-\xff";
    m_drives.make_host_file("C:\\Daten\\Baum\\Sub", odd);
    remove_tree("C:\\Daten\\Baum");
    // Sub stays because the name with the backslash is still in it, while gut.txt, Tief and a.txt
    // are removed.
    EXPECT_EQ(test::host_tree(m_drives.host("C:\\Daten\\Baum")),
              (QStringList{"Sub", "Sub/mit\\strich"}));
    struct stat info {};
    // lstat with the raw bytes shows that the file with the invalid name is still there.
    EXPECT_EQ(lstat(QFile::encodeName(m_drives.host("C:\\Daten\\Baum\\Sub")) + '/' + odd, &info),
              0);
    expect_neighbours_untouched();
}

TEST_F(TreeDeleteTest, WhatIsNoTreeOfItsOwnIsNeverWalked) {
    m_drives.make_file("C:\\Daten\\a.txt");
    m_drives.make_file("C:\\c.txt");
    // A folder that does not exist, a drive root, a file and an empty string must each remove
    // nothing.
    for (const char* folder : {"C:\\Daten\\fehlt", "C:\\", "C:\\Daten\\a.txt", ""}) {
        remove_tree(folder);
        // The folder is streamed with a failure, so the failing input is named.
        EXPECT_TRUE(m_drives.host_exists("C:\\Daten\\a.txt")) << folder;
        EXPECT_TRUE(m_drives.host_exists("C:\\c.txt")) << folder;
        expect_neighbours_untouched();
    }
}

} // namespace zr
