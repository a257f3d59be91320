#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace zr {

class EntriesInUse;
class ZipControl;
struct ProgramState;
struct Services;

// What the pack and unpack commands need of the main window. Keep one per window: it also
// remembers that a command is running, so that a second start meanwhile is ignored.
struct ArchiveContext {
    ProgramState& state;
    Services& services;
    ZipControl& zr4zip;
    // The texts of the pane's selected items that name entries, in list order.
    std::function<QStringList(int pane)> selected_names;
    // list_folder: lists navigate_target into the active pane.
    std::function<void()> list_folder;
    QWidget* parent = nullptr;
    bool running = false;
    // The copy passes; none is taken to run when null. An entry a pass uses is not packed,
    // nor is anything unpacked onto one.
    const EntriesInUse* in_use = nullptr;
};

// Holds the running flag for the length of one command.
class ArchiveCommandGuard {
public:
    explicit ArchiveCommandGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ArchiveCommandGuard() { m_flag = false; }
    ArchiveCommandGuard(const ArchiveCommandGuard&) = delete;
    ArchiveCommandGuard& operator=(const ArchiveCommandGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace zr
