/*
 * A text editor window that loads a file through DosFs into a plain text box. Next to the box it
 * keeps m_line_ends, one entry per block boundary, so every line end is saved in its original kind
 * and encoding. load_file sets this list and the read-only state. track_line_ends keeps the list
 * in step with each edit, and file_content, find and text_between read it to rebuild line ends or
 * skip display breaks. The hidden labels Pfad and Changes hold the file's folder and a "0"/"1"
 * changed flag, which save and close_check read.
 */
#include "form58.h"

#include "main/fileops/printing/form26.h"
#include "main/fileops/printing/printing.h"

#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/file_attributes.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zr {

namespace {

// Above this the text would need gigabytes and minutes; such a file opens like one that
// cannot be read.
constexpr std::int64_t largest_loadable_file = 256 * 1024 * 1024;

} // namespace

Form58::Form58(DosFs& fs, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), RichTextBox1(new QPlainTextEdit(this)), Pfad(new QLabel(this)),
      Changes(new QLabel(QStringLiteral("0"), this)), m_fs(fs), m_desktop(desktop) {
    setObjectName(QStringLiteral("Form58"));
    // Once a close is accepted the window deletes itself, so closeEvent's check is the last chance
    // to keep unsaved text.
    setAttribute(Qt::WA_DeleteOnClose);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("Text"));
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    apply_font();
    Pfad->setObjectName(QStringLiteral("Pfad"));
    Pfad->hide();
    Changes->setObjectName(QStringLiteral("Changes"));
    Changes->hide();
    setCentralWidget(RichTextBox1);
    build_menus();
    connect(RichTextBox1, &QPlainTextEdit::textChanged, this, &Form58::text_changed);
    // Only position and added are passed on. track_line_ends derives the removed block boundaries
    // from the block count instead of the removed character count.
    connect(RichTextBox1->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { track_line_ends(position, added); });
    // Lets eventFilter claim the cut, copy and paste keys before the box handles them.
    RichTextBox1->installEventFilter(this);
    resize(640, 480);
}

Form58::~Form58() {
    // Disconnecting first means no signal the child box sends while it is torn down reaches this
    // half-destroyed window.
    RichTextBox1->document()->disconnect(this);
    RichTextBox1->disconnect(this);
}

void Form58::build_menus() {
    menue_datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    menue_datei->setObjectName(QStringLiteral("menue_datei"));
    connect(add_item(menue_datei, "datei_speichern", QStringLiteral("&Speichern"),
                     QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { save(); });
    connect(add_item(menue_datei, "datei_speichernunter", QStringLiteral("Speichern &unter...")),
            &QAction::triggered, this, [this] { save_copy(); });
    connect(add_item(menue_datei, "datei_drucken", QStringLiteral("&Drucken..."),
                     QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &Form58::print);
    menue_datei->addSeparator()->setObjectName(QStringLiteral("tr1"));
    connect(add_item(menue_datei, "datei_schließen", QStringLiteral("S&chließen")),
            &QAction::triggered, this, &QWidget::close);

    menue_bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    menue_bearbeiten->setObjectName(QStringLiteral("menue_bearbeiten"));
    connect(add_item(menue_bearbeiten, "bearbeiten_ausschneiden", QStringLiteral("&Ausschneiden"),
                     QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &Form58::cut);
    connect(add_item(menue_bearbeiten, "bearbeiten_kopieren", QStringLiteral("&Kopieren"),
                     QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &Form58::copy);
    connect(add_item(menue_bearbeiten, "bearbeiten_einfügen", QStringLiteral("&Einfügen"),
                     QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &Form58::paste);
    connect(add_item(menue_bearbeiten, "bearbeiten_löschen", QStringLiteral("&Löschen"),
                     QKeySequence(Qt::Key_Delete)),
            &QAction::triggered, this, &Form58::delete_selection);
    menue_bearbeiten->addSeparator()->setObjectName(QStringLiteral("tr3"));
    connect(add_item(menue_bearbeiten, "bearbeiten_suchen", QStringLiteral("&Suchen..."),
                     QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &Form58::find);

    menue_hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    menue_hilfe->setObjectName(QStringLiteral("menue_hilfe"));
    connect(add_item(menue_hilfe, "hilfe_hilfe", QStringLiteral("&Hilfethemen"),
                     QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &Form58::help_requested);
    menue_hilfe->addSeparator()->setObjectName(QStringLiteral("tr5"));
    connect(add_item(menue_hilfe, "hilfe_info", QStringLiteral("&Info...")), &QAction::triggered,
            this, &Form58::about_requested);
}

QAction* Form58::add_item(QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    // item() and eventFilter find actions again by this object name.
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    return action;
}

QAction* Form58::item(const QString& name) const {
    return findChild<QAction*>(name);
}

void Form58::apply_font() {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(9.75);
    font.setStyleHint(QFont::TypeWriter);
    // If Courier New is not found as a fixed-pitch font, the system's fixed font is used at the
    // same size.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(9.75);
    }
    RichTextBox1->setFont(font);
    // Tab stops are eight space widths of the chosen font.
    RichTextBox1->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(u' ') * 8);
}

void Form58::load_file(const QString& path) {
    std::optional<EditorText> loaded;
    // A length that cannot be read does not stop the load; the read itself decides. Only a known
    // length above 256 MiB makes the file count as unreadable.
    if (const Result<std::int64_t> length = m_fs.file_length(path);
        !length || *length <= largest_loadable_file) {
        if (const Result<QByteArray> bytes = m_fs.read_file(path))
            loaded = decode_editor_text(*bytes);
    }
    m_unreadable = !loaded;
    // m_loading stops track_line_ends from reacting to the change setPlainText causes, since the
    // list is set right after.
    m_loading = true;
    RichTextBox1->setPlainText(loaded ? loaded->text : QString());
    m_loading = false;
    if (loaded) {
        // The box now holds the text, so this copy is dropped before the line ends are moved out.
        loaded->text.clear();
        m_encoding = loaded->encoding;
        m_usual_line_end = loaded->usual_line_end;
        m_line_ends = std::move(loaded->line_ends);
    } else {
        m_line_ends.clear();
    }
    // Pads with the usual kind, or cuts, so the list has exactly one entry per block boundary. An
    // empty box has no boundary and gets an empty list.
    m_line_ends.resize(static_cast<std::size_t>(RichTextBox1->document()->blockCount() - 1),
                       m_usual_line_end);
    // Nothing may be written over a file whose text is not all there to edit.
    const bool read_only = m_unreadable || loaded->broken_lines;
    RichTextBox1->setReadOnly(read_only);
    // The box stays selectable by mouse and keyboard, so copy and find still work on a text that
    // cannot be edited.
    if (read_only)
        RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
}

bool Form58::save() {
    // Nothing of a file that could not be read is in the box to write back.
    if (m_unreadable)
        return false;
    QString folder = Pfad->text();
    // Pfad holds the file's folder. A trailing backslash is added so folder and name join into a
    // DOS path.
    if (!folder.isEmpty() && !folder.endsWith(u'\\'))
        folder += u'\\';
    // The name is the window title without its " - Bearbeiten" ending.
    const QString name = file_name_of_caption(windowTitle());
    // Only in the file's own folder: the current folder may hold another file of that name.
    if (folder.isEmpty() || name.isEmpty())
        return report_failed_save(folder + name, ErrorCode::bad_file_name);
    return write_to(folder + name);
}

// Writes to a path chosen in a dialog. On success write_to clears the changed flag here too, while
// the title and Pfad still name the file that was loaded.
bool Form58::save_copy() {
    if (m_unreadable)
        return false;
    FileDialogRequest request;
    request.title = QStringLiteral("Speichern unter");
    request.filter = QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    request.default_extension = QStringLiteral("*.txt");
    request.initial_folder = Pfad->text();
    const std::optional<QString> path = m_desktop.save_file(request);
    if (!path)
        return false;
    return write_to(*path);
}

bool Form58::write_to(const QString& path) {
    m_desktop.set_busy(true);
    const Status saved = m_fs.save_file(path, file_content());
    // Busy state ends before any failure message is shown.
    m_desktop.set_busy(false);
    if (!saved)
        return report_failed_save(path, saved.error());
    // close_check asks about saving only while this reads "1".
    Changes->setText(QStringLiteral("0"));
    return true;
}

// The text stays in the window, still marked as changed.
bool Form58::report_failed_save(const QString& path, ErrorCode error) {
    // The attributes only tell a read-only file apart from other access failures. If they cannot
    // be read, the file counts as not read-only.
    const Result<std::uint32_t> attributes = m_fs.attributes(path);
    const bool read_only = attributes && (*attributes & attr::read_only);
    m_desktop.message_box(save_failure_text(path, error, read_only), QStringLiteral("Bearbeiten"),
                          MessageButtons::ok, MessageIcon::critical);
    return false;
}

// Each block after the first is preceded by its recorded line end, or the usual kind when the list
// is shorter. none entries add nothing, so display pieces join back into one line.
QByteArray Form58::file_content() const {
    const QTextDocument* document = RichTextBox1->document();
    // characterCount serves only as a size hint for the byte buffer.
    EditorTextWriter writer(m_encoding, document->characterCount());
    std::size_t line = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            writer.append_line_end(line < m_line_ends.size() ? m_line_ends[line++]
                                                             : m_usual_line_end);
        writer.append(block.text());
    }
    return writer.take();
}

void Form58::print() {
    const QTextCursor cursor = RichTextBox1->textCursor();
    Form26& holder = Form26::holder();
    holder.set_text(RichTextBox1->toPlainText());
    // Without a selection the page would come out empty.
    if (cursor.hasSelection())
        holder.select(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    else
        holder.select(0, static_cast<int>(holder.RichTextBox1->document()->characterCount()));
    print_routine(m_desktop);
}

void Form58::find() {
    const std::optional<QString> term =
        m_desktop.input_box(QStringLiteral("Geben Sie den gesuchten Begriff ein."),
                            QStringLiteral("Suchen"), QString());
    if (!term || term->isEmpty())
        return;
    // desktop is a local reference and alive a guarded pointer because pump_events can process a
    // close that deletes this window. After that no member may be touched.
    Desktop& desktop = m_desktop;
    const QPointer<Form58> alive(this);
    desktop.set_busy(true);
    desktop.pump_events();
    if (!alive) {
        desktop.set_busy(false);
        return;
    }
    const QTextDocument* document = RichTextBox1->document();
    // The search begins at the start of the selection, so the selected text itself is searched
    // too. Nothing before it is searched, and the search does not wrap.
    const int start = RichTextBox1->textCursor().selectionStart();
    const QTextBlock first = document->findBlock(start);
    FindText text;
    const QString first_text = first.text();
    text.append(QStringView(first_text).mid(start - first.position()));
    // The boundary after block n is m_line_ends[n], so line starts at the first block's number and
    // is used before each following block.
    auto line = static_cast<std::size_t>(first.blockNumber());
    for (QTextBlock block = first.next(); block.isValid(); block = block.next(), ++line) {
        text.append_line_end(line < m_line_ends.size() ? m_line_ends[line] : m_usual_line_end);
        text.append(block.text());
    }
    if (const std::optional<FindText::Match> match = text.find(*term)) {
        QTextCursor cursor = RichTextBox1->textCursor();
        // Match offsets count from start in box positions, so they are added to start as they are.
        cursor.setPosition(start + static_cast<int>(match->start));
        cursor.setPosition(start + static_cast<int>(match->start + match->length),
                           QTextCursor::KeepAnchor);
        RichTextBox1->setTextCursor(cursor);
        desktop.set_busy(false);
        return;
    }
    desktop.set_busy(false);
    desktop.message_box(QStringLiteral("Der gesuchte Begriff wurde nicht gefunden."),
                        QStringLiteral("Suchen"), MessageButtons::ok, MessageIcon::critical);
}

// Nothing selected leaves the clipboard as it was, and an empty clipboard leaves the text.
void Form58::cut() {
    QTextCursor cursor = RichTextBox1->textCursor();
    // Only an editable box may be cut. The removal goes through the box, so track_line_ends and
    // text_changed follow it.
    if (!editable() || !cursor.hasSelection())
        return;
    m_desktop.set_busy(true);
    m_desktop.set_clipboard_text(text_between(cursor.selectionStart(), cursor.selectionEnd()));
    cursor.removeSelectedText();
    m_desktop.set_busy(false);
}

void Form58::copy() {
    const QTextCursor cursor = RichTextBox1->textCursor();
    if (!cursor.hasSelection())
        return;
    m_desktop.set_busy(true);
    // text_between leaves out display breaks, so copying from a broken long line puts the unbroken
    // text on the clipboard.
    m_desktop.set_clipboard_text(text_between(cursor.selectionStart(), cursor.selectionEnd()));
    m_desktop.set_busy(false);
}

void Form58::paste() {
    if (!editable())
        return;
    m_desktop.set_busy(true);
    if (const QString text = m_desktop.clipboard_text(); !text.isEmpty())
        RichTextBox1->insertPlainText(text);
    m_desktop.set_busy(false);
}

void Form58::delete_selection() {
    if (!editable())
        return;
    m_desktop.set_busy(true);
    RichTextBox1->textCursor().removeSelectedText();
    m_desktop.set_busy(false);
}

// The text from start to end with its line ends as "\n", leaving out where a long line was
// broken for display.
QString Form58::text_between(int start, int end) const {
    const QTextDocument* document = RichTextBox1->document();
    QString text;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        const int position = block.position();
        // Each block starting after start is preceded by a boundary, indexed by its block number
        // minus one. A none boundary adds no "\n".
        if (position > start) {
            const auto line = static_cast<std::size_t>(block.blockNumber() - 1);
            if (line >= m_line_ends.size() || m_line_ends[line] != LineEnd::none)
                text += u'\n';
        }
        const int from = std::max(start, position) - position;
        // length - 1 leaves out the block's own separator. Example: a block at 10 holding "hello"
        // (length 6), start 8, end 13: from 0, to min(13, 15) - 10 = 3, giving "hel".
        const int to = std::min(end, position + block.length() - 1) - position;
        text += block.text().mid(from, to - from);
    }
    return text;
}

bool Form58::editable() const {
    return !RichTextBox1->isReadOnly();
}

bool Form58::close_check() {
    // Only an unsaved change asks. Yes closes only when the save works; cancel and any other
    // answer keep the window.
    if (Changes->text() != QLatin1String("1"))
        return true;
    const QString question =
        QStringLiteral("Die Datei wurde seit dem letzten Speichern geändert.") +
        QStringLiteral("\r\r") + QStringLiteral("Möchten Sie Änderungen speichern ?");
    switch (m_desktop.message_box(question, QStringLiteral("Bearbeiten"),
                                  MessageButtons::yes_no_cancel, MessageIcon::question)) {
    case MessageAnswer::yes:
        // A text that could not be written keeps its window.
        return save();
    case MessageAnswer::no:
        return true;
    default:
        return false;
    }
}

void Form58::closeEvent(QCloseEvent* event) {
    if (close_check())
        event->accept();
    else
        event->ignore();
}

// Cut, copy and paste keys go to the menu items, as the box would take them for itself.
bool Form58::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichTextBox1 && event->type() == QEvent::ShortcutOverride) {
        // Returning true without accepting the event keeps the box from claiming the key, so the
        // matching menu action's shortcut fires instead.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const char* name :
             {"bearbeiten_ausschneiden", "bearbeiten_kopieren", "bearbeiten_einfügen"})
            if (item(QString::fromUtf8(name))->shortcut() == pressed)
                return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form58::text_changed() {
    // Sets the flag close_check reads; write_to sets it back to "0".
    Changes->setText(QStringLiteral("1"));
}

// Keeps one line end for each block boundary of the box through every change. Line ends that
// a change takes away go with it; new ones are written as the file's usual kind.
void Form58::track_line_ends(int position, int added) {
    if (m_loading)
        return;
    const QTextDocument* document = RichTextBox1->document();
    // count is the number of block boundaries after the change. The list still has its old length,
    // so count minus that length is the net number of boundaries added.
    const auto count = static_cast<std::ptrdiff_t>(document->blockCount() - 1);
    const int last_position = std::max(0, document->characterCount() - 1);
    // Positions are clamped so findBlock always gets one inside the document, even when position +
    // added reaches its end.
    const int first = document->findBlock(std::min(position, last_position)).blockNumber();
    const int last = document->findBlock(std::min(position + added, last_position)).blockNumber();
    const std::ptrdiff_t now = last - first;
    // now is the number of boundaries in the changed range after the change, before the number it
    // had before. Example: Enter in a line gives now 1 and count up by one, so before is 0 and one
    // usual line end goes in at first. Deleting across two boundaries gives now 0 and count down
    // by two, so before is 2 and two entries are erased.
    const std::ptrdiff_t before = now - (count - static_cast<std::ptrdiff_t>(m_line_ends.size()));
    if (first < 0 || now < 0 || before < 0 ||
        first + before > static_cast<std::ptrdiff_t>(m_line_ends.size())) {
        m_line_ends.assign(static_cast<std::size_t>(count), m_usual_line_end);
        return;
    }
    // A change inside one line, or one that swaps equal numbers of boundaries, leaves the list as
    // it is, and those boundaries keep their old kinds.
    if (before == now)
        return;
    const auto at = m_line_ends.begin() + first;
    m_line_ends.erase(at, at + before);
    m_line_ends.insert(m_line_ends.begin() + first, static_cast<std::size_t>(now),
                       m_usual_line_end);
}

} // namespace zr
