#pragma once

#include "common/desktop.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace zr::soak {

// The person at the soak's desk: answers each question as the operation in hand has decided,
// keeps every message, and a clock that moves only with the event pumps.
class SoakDesktop final : public Desktop {
public:
    SoakDesktop();

    // Answers for the folder question of each name; a name without one is answered Yes.
    void answer_folder_questions(const QHash<QString, bool>& answers) { m_folders = answers; }
    // Whether the unpack overwrite question is answered OK.
    void answer_overwrite(bool ok) { m_overwrite_ok = ok; }
    void set_saved_file(const QString& dos_path) { m_saved_file = dos_path; }
    // The messages shown since the last call.
    QStringList take_messages();
    int overwrite_questions() const { return m_overwrite_questions; }

    MessageAnswer message_box(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon) override;
    std::optional<QString> input_box(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> open_file(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> save_file(const FileDialogRequest&) override;
    bool choose_printer(QPrinter&, bool) override { return false; }
    int show_modal(QWidget&) override { return 0; }
    void set_busy(bool busy) override { m_busy += busy ? 1 : -1; }
    void pump_events() override { m_now = m_now.addMSecs(50); }
    QString clipboard_text() const override { return {}; }
    void set_clipboard_text(const QString&) override {}
    void clear_clipboard() override {}
    QSize screen_size() const override { return {1024, 768}; }
    QRect work_area() const override { return {0, 0, 1024, 738}; }
    QDateTime now() const override { return m_now; }
    int busy_depth() const { return m_busy; }

private:
    QHash<QString, bool> m_folders;
    bool m_overwrite_ok = true;
    int m_overwrite_questions = 0;
    QString m_saved_file;
    QStringList m_messages;
    QDateTime m_now;
    int m_busy = 0;
};

} // namespace zr::soak
