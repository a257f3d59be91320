/*
 * Declares QtDesktop, the Desktop implementation that shows Qt dialogs and reads Qt's clipboard,
 * screens and clock. It keeps a reference to a DosFs to map dialog paths between DOS and host
 * form, and counts the wait cursors it has pushed.
 */
#pragma once

#include "common/desktop.h"

namespace zr {

class DosFs;

// The desktop as Qt shows it: real dialogs in German, the real clock and clipboard.
class QtDesktop final : public Desktop {
public:
    explicit QtDesktop(const DosFs& fs);

    MessageAnswer message_box(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon) override;
    std::optional<QString> input_box(const QString& prompt, const QString& title,
                                     const QString& default_text) override;
    std::optional<QString> open_file(const FileDialogRequest& request) override;
    std::optional<QString> save_file(const FileDialogRequest& request) override;
    bool choose_printer(QPrinter& printer, bool allow_selection) override;
    int show_modal(QWidget& window) override;
    void set_busy(bool busy) override;
    void pump_events() override;
    QString clipboard_text() const override;
    void set_clipboard_text(const QString& text) override;
    void clear_clipboard() override;
    QSize screen_size() const override;
    QRect work_area() const override;
    QDateTime now() const override;
    qint64 steady_ms() const override;

private:
    std::optional<QString> run_file_dialog(const FileDialogRequest& request, bool saving);

    // Held by reference, not owned, so the DosFs must outlive this object.
    const DosFs& m_fs;
    // Wait cursors pushed by set_busy(true) and not yet restored; never below 0.
    int m_busy_depth = 0;
};

} // namespace zr
