/*
 * Checks that MountPoints::parse takes the mount point field of each line in the
 * /proc/self/mountinfo layout and undoes its octal escapes, and that the live table of this
 * process lists the root.
 */
#include "common/mount_points.h"

#include <QDir>
#include <gtest/gtest.h>

#include <ostream>

namespace zr {

TEST(MountPointsTest, TheMountPointFieldIsReadWithItsEscapesUndone) {
    const QByteArray table = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "40 22 0:35 / /media/anna/MEIN\\040STICK rw - vfat /dev/sdb1 rw\n"
                             "41 22 0:36 / /mnt/a\\134b\\011c rw - tmpfs tmpfs rw\n"
                             "kaputt\n";
    // The line "kaputt" has too few fields and yields no entry; \040 turns into a space, \134 into
    // a backslash and \011 into a tab.
    EXPECT_EQ(MountPoints::parse(table),
              (QStringList{"/", "/media/anna/MEIN STICK", "/mnt/a\\b\tc"}));
}

TEST(MountPointsTest, TheProcessTableHoldsTheRoot) {
    MountPoints mounts;
    EXPECT_TRUE(mounts.current().contains("/"));
    // A second call must still list the root.
    EXPECT_TRUE(mounts.current().contains("/"));
}

} // namespace zr
