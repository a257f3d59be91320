#pragma once

#include "common/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zr {

class Desktop;
class DosFs;
class EntriesInUse;
struct ProgramState;

// How a label editing ended: the renaming, or why none was made, and the item's text.
struct LabelEditEnd {
    Status renamed;
    QString shown_text; // the new name, or the old one again when nothing was renamed
};

// Renaming an entry of the current directory by editing its label in the active pane.
class LabelEditing {
public:
    LabelEditing(ProgramState& state, DosFs& fs);
    // An entry that a pass of in_use (null: none) uses, or the name it would take, is not
    // renamed; a message on the desktop names the pass.
    LabelEditing(ProgramState& state, DosFs& fs, Desktop& desktop, const EntriesInUse* in_use);

    // The editing is to begin on the item with this text (empty: no entry is selected). Keeps
    // the text in rename_old_name; whether the editing may start, which it may not on an entry
    // in use.
    bool before_label_edit(const std::optional<QString>& item_text);
    // The editing ended with the typed text (empty: cancelled). Renames the entry called
    // rename_old_name to it; never replaces an entry, never moves one to another folder.
    LabelEditEnd after_label_edit(const std::optional<QString>& typed_text);

    // Whether the text names one entry of the current directory and no other place.
    static bool is_plain_name(const QString& text);

private:
    bool refused_in_use(const QStringList& names) const;

    ProgramState& m_state;
    DosFs& m_fs;
    Desktop* m_desktop = nullptr;
    const EntriesInUse* m_in_use = nullptr;
};

} // namespace zr
