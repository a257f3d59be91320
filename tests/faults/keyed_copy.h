#pragma once

#include <QString>

#include <optional>

namespace zr::test {

class RunningProgram;

// Copies the named entry of pane 1 to the destination by keys: F5, the destination typed into
// "Kopieren nach" (and "&Datei(en) verschieben" ticked for a move), Enter. When a window is
// named, returns what it said: the error dialog's description, answered with Escape, or a
// message box's text, answered with Enter.
QString copy_by_keys(RunningProgram& program, const QString& name, const QString& destination,
                     const std::optional<QString>& window, bool move = false);

} // namespace zr::test
