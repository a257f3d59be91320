/*
 * Wraps a ScriptedDesktop and forwards each dialog, clipboard, screen and clock call to it, so
 * scripted answers and recorded messages stay in script. Only choose_printer acts on its own: it
 * counts the dialog, records whether a selection was offered, and then either refuses or points
 * the printer at a PDF file. Tests then read that file back as text with printed_text, or check
 * whether it exists at pdf_path.
 */
#pragma once

#include "tests/support/scripted_desktop.h"

#include <QPrinter>
#include <QProcess>

namespace zr::test {

// The scripted desktop, with a printer dialog that, when confirmed, sends the job into a PDF
// file; what was printed comes back as text through pdftotext.
class PdfDesktop final : public Desktop {
public:
    explicit PdfDesktop(QString pdf_path) : m_pdf(std::move(pdf_path)) {}

    ScriptedDesktop script;
    // When false, the printer dialog counts as cancelled and no file is written.
    bool accept_printer = true;
    int printer_dialogs = 0;
    // Counts set_busy calls in both directions; the depth itself is tracked by script, which
    // receives every call.
    int busy_calls = 0;
    bool selection_offered = false;

    // The text of the printed file; empty when no job came out.
    QString printed_text() const {
        QProcess pdftotext;
        // -layout keeps the page's arrangement of lines, and "-" sends the text to standard output
        // instead of a file.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_pdf, "-"});
        // Waits at most 30000 ms. A timeout or a failed run, as when no PDF was written, gives
        // empty text.
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
            return {};
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    const QString& pdf_path() const { return m_pdf; }

    MessageAnswer message_box(const QString& text, const QString& title, MessageButtons buttons,
                              MessageIcon icon) override {
        return script.message_box(text, title, buttons, icon);
    }
    std::optional<QString> input_box(const QString& prompt, const QString& title,
                                     const QString& default_text) override {
        return script.input_box(prompt, title, default_text);
    }
    std::optional<QString> open_file(const FileDialogRequest& request) override {
        return script.open_file(request);
    }
    std::optional<QString> save_file(const FileDialogRequest& request) override {
        return script.save_file(request);
    }
    bool choose_printer(QPrinter& printer, bool allow_selection) override {
        ++printer_dialogs;
        selection_offered = allow_selection;
        if (!accept_printer)
            return false;
        // Every confirmed job goes into m_pdf instead of a real printer, so each new job
        // overwrites the previous file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdf);
        return true;
    }
    int show_modal(QWidget& window) override { return script.show_modal(window); }
    void set_busy(bool busy) override {
        ++busy_calls;
        script.set_busy(busy);
    }
    void pump_events() override { script.pump_events(); }
    QString clipboard_text() const override { return script.clipboard_text(); }
    void set_clipboard_text(const QString& text) override { script.set_clipboard_text(text); }
    void clear_clipboard() override { script.clear_clipboard(); }
    QSize screen_size() const override { return script.screen_size(); }
    QRect work_area() const override { return script.work_area(); }
    QDateTime now() const override { return script.now(); }

private:
    QString m_pdf;
};

} // namespace zr::test
