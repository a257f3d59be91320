#pragma once

#include "main/fileops/tree_walk.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace zr {

// Removes the files of a host folder tree in the recursive lister's order, two at a time, and
// each folder as soon as the run of its files is gone, then the folders above it until one
// stays. A link is removed, never followed; nothing on another file system is touched; a
// read-only file loses its attributes first. What cannot be removed stays, unreported. Works on
// host paths taken at the start.
class TreeRemoval {
public:
    TreeRemoval(QByteArray root, TreeWalk::Rules rules);

    // on_folder runs as the walk reads each folder.
    void run(const std::function<void()>& on_folder);

private:
    // Removes folder and then each folder above it up to the root, until one stays.
    void walk_back(const TreeWalk& walk, qsizetype folder) const;
    // Whether the folder and every folder between it and the root lie on the root's device.
    static QList<bool> on_root_device(const TreeWalk& walk);

    QByteArray m_root;
    TreeWalk::Rules m_rules;
};

} // namespace zr
