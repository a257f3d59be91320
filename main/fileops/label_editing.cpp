/*
 * Renames an entry of the current directory through its pane label in two steps that share
 * ProgramState::rename_old_name. before_label_edit checks the item text and stores it there, and
 * after_label_edit reads it back and renames it to the typed text. Both steps reject names that
 * are not plain. When a desktop and an in-use set were given, both also reject names that a queued
 * pass uses.
 */
#include "label_editing.h"

#include "main/fileops/in_use_refusal.h"
#include "main/startup/program_state.h"

#include "common/dos_fs.h"

namespace zr {

LabelEditing::LabelEditing(ProgramState& state, DosFs& fs) : m_state(state), m_fs(fs) {}

LabelEditing::LabelEditing(ProgramState& state, DosFs& fs, Desktop& desktop,
                           const EntriesInUse* in_use)
    : m_state(state), m_fs(fs), m_desktop(&desktop), m_in_use(in_use) {}

bool LabelEditing::before_label_edit(const std::optional<QString>& item_text) {
    // A refused start clears rename_old_name, so a following after_label_edit finds an empty old
    // name, which is_plain_name rejects, and answers bad_file_name.
    const bool may_edit =
        item_text && is_plain_name(*item_text) && !refused_in_use(QStringList{*item_text});
    m_state.rename_old_name = may_edit ? *item_text : QString();
    return may_edit;
}

LabelEditEnd LabelEditing::after_label_edit(const std::optional<QString>& typed_text) {
    const QString& old_name = m_state.rename_old_name;
    Status renamed = ErrorCode::bad_file_name;
    if (typed_text && *typed_text != old_name && is_plain_name(old_name) &&
        is_plain_name(*typed_text)) {
        // A pass may have been queued while the name was typed.
        if (refused_in_use({old_name, *typed_text}))
            renamed = ErrorCode::path_access;
        else
            renamed = m_fs.rename(old_name, *typed_text);
    }
    // A failed or untried rename puts old_name back on the label; typing the unchanged name gives
    // bad_file_name and the old text.
    return {renamed, renamed ? *typed_text : old_name};
}

bool LabelEditing::refused_in_use(const QStringList& names) const {
    // A lister built with only state and fs makes no in-use check.
    if (!m_desktop || !m_in_use)
        return false;
    QStringList paths;
    for (const QString& name : names)
        paths << m_fs.full_path(name).value_or(name);
    return refuse_if_in_use(m_in_use, m_fs, *m_desktop, paths);
}

bool LabelEditing::is_plain_name(const QString& text) {
    if (text.isEmpty() || text == u"." || text == u"..")
        return false;
    // "\" and "/" part a path and "X:" names a drive: the entry would leave its folder.
    if (text.size() >= 2 && text[1] == u':')
        return false;
    for (const QChar c : text)
        if (c == u'\\' || c == u'/' || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace zr
