#include "label_editing.h"

#include "main/startup/program_state.h"

#include "common/dos_fs.h"

namespace zr {

LabelEditing::LabelEditing(ProgramState& state, DosFs& fs) : m_state(state), m_fs(fs) {}

bool LabelEditing::before_label_edit(const std::optional<QString>& item_text) {
    const bool may_edit = item_text && is_plain_name(*item_text);
    m_state.rename_old_name = may_edit ? *item_text : QString();
    return may_edit;
}

LabelEditEnd LabelEditing::after_label_edit(const std::optional<QString>& typed_text) {
    const QString& old_name = m_state.rename_old_name;
    Status renamed = ErrorCode::bad_file_name;
    if (typed_text && *typed_text != old_name && is_plain_name(old_name) &&
        is_plain_name(*typed_text))
        renamed = m_fs.rename(old_name, *typed_text);
    return {renamed, renamed ? *typed_text : old_name};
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
