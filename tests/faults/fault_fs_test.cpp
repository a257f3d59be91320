#include "tests/support/fault_fs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

namespace {

// Writes the bytes in one go; the errno of the failure, 0 when all were written.
int write_file(const QString& path, const QByteArray& bytes) {
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    const ssize_t put = write(fd, bytes.constData(), std::size_t(bytes.size()));
    const int error = put < 0 ? errno : 0;
    close(fd);
    return put == bytes.size() ? 0 : (error ? error : EIO);
}

class FaultFsTest : public ::testing::Test {
protected:
    QString backing() const { return m_temp.filePath("backing"); }
    QString medium() const { return m_temp.filePath("medium"); }

    QTemporaryDir m_temp;
    bool m_made = QDir(m_temp.path()).mkpath("backing") && QDir(m_temp.path()).mkpath("medium");
};

} // namespace

TEST_F(FaultFsTest, PassesThroughUntilToldToFail) {
    ASSERT_TRUE(m_made);
    test::FaultFs fs(backing(), medium());
    if (!fs.mounted())
        GTEST_SKIP() << fs.reason().toStdString();
    ASSERT_EQ(write_file(medium() + "/a.txt", "Hallo"), 0);
    QFile back(backing() + "/a.txt");
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "Hallo");

    fs.fail_writes_with_io_error(4);
    EXPECT_EQ(write_file(medium() + "/b.txt", "abc"), 0);
    EXPECT_EQ(write_file(medium() + "/c.txt", "abcde"), EIO);
    fs.fail_writes_with_disk_full(0);
    EXPECT_EQ(write_file(medium() + "/c.txt", "de"), ENOSPC);
    fs.heal();
    EXPECT_EQ(write_file(medium() + "/c.txt", "de"), 0);
}

TEST_F(FaultFsTest, APulledMediumCutsEveryCallOff) {
    ASSERT_TRUE(m_made);
    test::FaultFs fs(backing(), medium());
    if (!fs.mounted())
        GTEST_SKIP() << fs.reason().toStdString();
    fs.vanish_after(10);
    EXPECT_EQ(write_file(medium() + "/a.txt", "0123456789"), 0);
    EXPECT_FALSE(fs.gone());
    EXPECT_NE(write_file(medium() + "/b.txt", "0123456789x"), 0);
    EXPECT_TRUE(fs.gone());
    struct stat st;
    EXPECT_NE(stat(QFile::encodeName(medium() + "/a.txt").constData(), &st), 0);
    EXPECT_EQ(errno, ENOTCONN);
    QFile back(backing() + "/a.txt");
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "0123456789");
}

} // namespace zr
