/*
 * Stands in for the user during the soak. Each message box is logged as "title: text" and answered
 * from the folder-answer table, then from the overwrite flag, and otherwise by the buttons
 * offered. save_file returns the preset path, and the clock moves only through pump_events.
 */
#include "soak_desktop.h"

#include "main/fileops/archive/archive_messages.h"
#include "main/fileops/deletion.h"

namespace zr::soak {

SoakDesktop::SoakDesktop() : m_now(QDate(2026, 12, 13), QTime(3, 0)) {}

QStringList SoakDesktop::take_messages() {
    QStringList taken;
    taken.swap(m_messages);
    return taken;
}

MessageAnswer SoakDesktop::message_box(const QString& text, const QString& title,
                                       MessageButtons buttons, MessageIcon) {
    m_messages << title + QStringLiteral(": ") + text;
    // A folder question is recognised by comparing the whole text with Deletion::folder_question
    // for each name in the table.
    for (auto it = m_folders.constBegin(); it != m_folders.constEnd(); ++it)
        if (text == Deletion::folder_question(it.key()))
            return *it ? MessageAnswer::yes : MessageAnswer::no;
    if (text == ArchiveMessages::overwrite_question()) {
        ++m_overwrite_questions;
        return m_overwrite_ok ? MessageAnswer::ok : MessageAnswer::cancel;
    }
    switch (buttons) {
    case MessageButtons::yes_no:
    case MessageButtons::yes_no_cancel:
    case MessageButtons::yes_no_default_no:
        return MessageAnswer::yes;
    case MessageButtons::ok_cancel:
    case MessageButtons::ok:
        return MessageAnswer::ok;
    default:
        return MessageAnswer::cancel;
    }
}

std::optional<QString> SoakDesktop::save_file(const FileDialogRequest&) {
    if (m_saved_file.isEmpty())
        return std::nullopt;
    return m_saved_file;
}

} // namespace zr::soak
