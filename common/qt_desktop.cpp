/*
 * Implements the Desktop interface with Qt: message, input, file and print dialogs, a modal loop
 * for plain windows, the wait cursor, the clipboard, screen geometry and clocks. Each method that
 * opens a dialog or modal window first creates a FocusReturn, which puts the focus back on the
 * previous control once the dialog has closed. File dialogs convert paths between DOS form and
 * host form through the DosFs the object holds by reference.
 */
#include "qt_desktop.h"

#include "common/dos_fs.h"
#include "common/file_dialog_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace zr {

namespace {

// Gives the focus back to the control that had it before a modal window, as the platform
// does for an owner window; without a window manager nothing else would.
class FocusReturn {
public:
    // Records the focused widget when constructed; the QPointer turns null if that widget is
    // deleted meanwhile, and the destructor checks for that.
    FocusReturn() : m_focus(QApplication::focusWidget()) {}
    ~FocusReturn() {
        if (!m_focus || !m_focus->isVisible())
            return;
        // The window is activated before setFocus so the focus lands in an active window.
        m_focus->window()->activateWindow();
        m_focus->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_focus;
};

// yes_no_default_no has the same buttons as yes_no; message_box makes No the default for it.
QMessageBox::StandardButtons standard_buttons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::ok:
        return QMessageBox::Ok;
    case MessageButtons::ok_cancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::abort_retry_ignore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MessageButtons::yes_no_cancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::yes_no:
    case MessageButtons::yes_no_default_no:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::retry_cancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumerators.
    return QMessageBox::Ok;
}

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::critical:
        return QMessageBox::Critical;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::exclamation:
        return QMessageBox::Warning;
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// button is what QMessageBox::exec returns, a standard button value.
MessageAnswer answer_of(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::ok;
    case QMessageBox::Abort:
        return MessageAnswer::abort;
    case QMessageBox::Retry:
        return MessageAnswer::retry;
    case QMessageBox::Ignore:
        return MessageAnswer::ignore;
    case QMessageBox::Yes:
        return MessageAnswer::yes;
    case QMessageBox::No:
        return MessageAnswer::no;
    case QMessageBox::Cancel:
        return MessageAnswer::cancel;
    default:
        // Closed by the window frame or Escape without a cancel button.
        return buttons == MessageButtons::ok ? MessageAnswer::ok : MessageAnswer::cancel;
    }
}

} // namespace

QtDesktop::QtDesktop(const DosFs& fs) : m_fs(fs) {}

MessageAnswer QtDesktop::message_box(const QString& text, const QString& title,
                                     MessageButtons buttons, MessageIcon icon) {
    // Declared first so it is destroyed last, after the box has closed.
    const FocusReturn focus;
    QMessageBox box(box_icon(icon), title, text, standard_buttons(buttons),
                    QApplication::activeWindow());
    if (buttons == MessageButtons::yes_no_default_no)
        box.setDefaultButton(QMessageBox::No);
    return answer_of(box.exec(), buttons);
}

std::optional<QString> QtDesktop::input_box(const QString& prompt, const QString& title,
                                            const QString& default_text) {
    const FocusReturn focus;
    bool accepted = false;
    // accepted stays false on cancel, which yields nullopt rather than an empty string.
    QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                         QLineEdit::Normal, default_text, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtDesktop::open_file(const FileDialogRequest& request) {
    return run_file_dialog(request, false);
}

std::optional<QString> QtDesktop::save_file(const FileDialogRequest& request) {
    return run_file_dialog(request, true);
}

std::optional<QString> QtDesktop::run_file_dialog(const FileDialogRequest& request, bool saving) {
    const FocusReturn focus;
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Overwrite confirmation is off when opening, and off for saves whose request does not ask for
    // it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, saving && !request.confirm_overwrite);
    const QStringList filters = qt_name_filters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filter_index counts from 1: index 2 selects the second filter, while 0 or an index past
        // the end keeps Qt's own choice.
        const int index = request.filter_index - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters[index]);
    }
    if (const QString suffix = qt_default_suffix(request.default_extension); !suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (!request.initial_folder.isEmpty()) {
        // An initial folder without a host path is ignored and the dialog opens in its default
        // folder.
        if (auto folder = m_fs.host_path(request.initial_folder))
            dialog.setDirectory(*folder);
    }
    if (!request.file_name.isEmpty())
        dialog.selectFile(request.file_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected file is returned, mapped back to a DOS path by dos_path.
    return m_fs.dos_path(dialog.selectedFiles().constFirst());
}

bool QtDesktop::choose_printer(QPrinter& printer, bool allow_selection) {
    const FocusReturn focus;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The page size is always shown; a selection range only when the caller allows it.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (allow_selection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

int QtDesktop::show_modal(QWidget& window) {
    const FocusReturn focus;
    // A QDialog runs its own exec loop and returns its result code.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        return dialog->exec();
    // A plain window shown modally: run events until it is hidden.
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    QEventLoop loop;
    // The loop waits for events and checks visibility after each batch; a plain window has no
    // result code, so 0 is returned.
    while (window.isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

// Counts the override cursors pushed so that extra false calls pop nothing: two true calls then
// three false ones restore two and ignore the third.
void QtDesktop::set_busy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busy_depth;
    } else if (m_busy_depth > 0) {
        QApplication::restoreOverrideCursor();
        --m_busy_depth;
    }
}

void QtDesktop::pump_events() {
    QCoreApplication::processEvents();
}

QString QtDesktop::clipboard_text() const {
    return QGuiApplication::clipboard()->text();
}

void QtDesktop::set_clipboard_text(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void QtDesktop::clear_clipboard() {
    QGuiApplication::clipboard()->clear();
}

QSize QtDesktop::screen_size() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 1024 by 768 when there is no primary screen.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

QRect QtDesktop::work_area() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QDateTime QtDesktop::now() const {
    return QDateTime::currentDateTime();
}

qint64 QtDesktop::steady_ms() const {
    // The function-local static starts once on the first call, so results count milliseconds from
    // that call.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace zr
