/*
 * Builds the help window. It holds a toolbar strip with two picture buttons for copy and print,
 * two one-pixel etched lines, a topic list and a read-only rich-text area. HelpViewer supplies the
 * titles and topic documents, and Desktop supplies the screen size, clipboard, printer choice and
 * busy state. After construction, load() places the window, fills the list and shows the requested
 * topic. Later, list keys and double-clicks show the selected topic, and the buttons' move and
 * press signals set their borders and restart a timer that clears both borders once it fires.
 */
#include "form1.h"

#include "common/plain_text_printer.h"
#include "helpviewer/help_layout.h"
#include "helpviewer/help_pictures.h"

#include "common/desktop.h"
#include "common/rich_text_document.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace zr {

namespace {

// Twips, turned into pixels by HelpLayout::pixels: 450/15 = 30 and 465/15 = 31, so the dark and
// light lines sit on adjacent pixel rows and read as one etched line.
constexpr int line1_top = 450;
constexpr int line2_top = 465;
// How long a button border stays after the last mouse move or press over either button.
constexpr int timer_interval_ms = 3000;

// The frame paints its background in the palette colour of role, so the line shows that colour;
// apply_layout later sets its height to one pixel.
QFrame* etched_line(QWidget* parent, const char* name, QPalette::ColorRole role) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    line->setPalette(palette);
    return line;
}

} // namespace

// Label1 and Label3 take the buttons' caption labels, which is sound only because sym is declared,
// and so built, before them.
Form1::Form1(DosFs& fs, Desktop& desktop, const QString& program_dir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), Picture1(new QWidget(this)),
      sym{new HelpButton(HelpPictures::picture(QStringLiteral("Kopieren"), 16),
                         QStringLiteral("Kopieren"), Picture1),
          new HelpButton(HelpPictures::picture(QStringLiteral("Drucken"), 16),
                         QStringLiteral("Drucken"), Picture1)},
      Label1(sym[0]->caption()), Label3(sym[1]->caption()),
      Line1(etched_line(this, "Line1", QPalette::Dark)),
      Line2(etched_line(this, "Line2", QPalette::Light)), ListView1(new QListWidget(this)),
      RichTextBox1(new QTextEdit(this)), m_viewer(fs, program_dir), m_desktop(desktop) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Hilfethemen zu Zonderel"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Timer1.setObjectName(QStringLiteral("Timer1"));

    // Both buttons share one object name, and the "index" property tells them apart; index 0 is
    // placed left of index 1.
    for (int i = 0; i < 2; ++i) {
        sym[i]->setObjectName(QStringLiteral("sym"));
        sym[i]->setProperty("index", i);
        sym[i]->setGeometry(HelpLayout::button_bounds(i));
    }
    // The lines were created before the list and the text area, so raising them keeps them above
    // their later siblings.
    Line1->raise();
    Line2->raise();

    // The keys match the picture names that HelpTopicEntry carries, and fill_list looks them up.
    // An unknown key gives a null icon from QHash::value.
    ImageList1.insert(QStringLiteral("Buch"), HelpPictures::icon(QStringLiteral("Buch")));
    ImageList1.insert(QStringLiteral("Notiz"), HelpPictures::icon(QStringLiteral("Notiz")));
    ListView1->setAccessibleName(QStringLiteral("Hilfethemen"));
    RichTextBox1->setAccessibleName(QStringLiteral("Hilfetext"));
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setFont(QFont(QStringLiteral("Arial"), 8));
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets eventFilter close the window on Escape and follow the keyboard in the list.
    ListView1->installEventFilter(this);

    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichTextBox1->installEventFilter(this);

    // The timer is only armed here; restart_timer starts it on each button move or press.
    Timer1.setInterval(timer_interval_ms);
    connect(&Timer1, &QTimer::timeout, this, &Form1::timer1_timer);
    connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { show_selected_topic(); });
    for (int i = 0; i < 2; ++i) {
        connect(sym[i], &HelpButton::mouse_moved, this, [this, i] { sym_mouse_move(i); });
        connect(sym[i], &HelpButton::mouse_pressed, this, [this, i] { sym_mouse_down(i); });
        // A screen reader's press.
        connect(sym[i], &QAbstractButton::clicked, this, [this, i] { sym_mouse_down(i); });
    }
    // Lays out the children for the size at construction; load lays them out again after placing
    // the window.
    apply_layout();
}

// The window is sized and moved before the list and text fill. A topic that is not found leaves
// the text area as it was.
void Form1::load(const QString& topic) {
    const QRect bounds = HelpLayout::window_bounds(m_desktop.screen_size());
    resize(bounds.size());
    move(bounds.topLeft());
    fill_list();
    show_topic(topic);
    apply_layout();
}

// Clearing first keeps a repeated call from doubling the entries.
void Form1::fill_list() {
    ListView1->clear();
    for (const HelpTopicEntry& entry : m_viewer.topic_list())
        new QListWidgetItem(ImageList1.value(entry.picture), entry.title, ListView1);
}

// Moving the cursor to the start scrolls a newly loaded topic to its top. A missing topic leaves
// the previous text shown.
void Form1::show_topic(const QString& number) {
    const std::optional<QByteArray> document = m_viewer.topic_document(number);
    if (!document)
        return;
    RichTextDocument::load(*RichTextBox1->document(), *document);
    RichTextBox1->moveCursor(QTextCursor::Start);
}

// The topic is found by the item's displayed title. Under single selection at most one item is
// selected, and only the front one is used.
void Form1::show_selected_topic() {
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    const std::optional<QByteArray> document =
        m_viewer.topic_document_of_title(selected.front()->text());
    if (!document)
        return;
    RichTextDocument::load(*RichTextBox1->document(), *document);
    RichTextBox1->moveCursor(QTextCursor::Start);
}

// 1 - index is the other button (index 1 clears sym[0]), so this holds only for indices 0 and 1.
// At most one button shows a border at a time.
void Form1::sym_mouse_move(int index) {
    sym[1 - index]->set_border(ButtonBorder::none);
    sym[index]->set_border(ButtonBorder::raised);
    restart_timer();
}

// Index 0 copies and index 1 prints; the sunken border is set before the action runs.
void Form1::sym_mouse_down(int index) {
    sym[1 - index]->set_border(ButtonBorder::none);
    sym[index]->set_border(ButtonBorder::sunken);
    restart_timer();
    if (index == 0)
        copy_text();
    else
        print_selection();
}

// Stopping makes each start act as a single shot: both borders clear once, and nothing repeats
// until the next move or press.
void Form1::timer1_timer() {
    Timer1.stop();
    sym[0]->set_border(ButtonBorder::none);
    sym[1]->set_border(ButtonBorder::none);
}

// Stop then start gives a full fresh interval, counted from the latest move or press.
void Form1::restart_timer() {
    Timer1.stop();
    Timer1.start();
}

// Copies the selection, or the whole text when nothing is selected.
void Form1::copy_text() {
    m_desktop.clear_clipboard();
    const QString selected = RichTextBox1->textCursor().selection().toPlainText();
    m_desktop.set_clipboard_text(selected.isEmpty() ? RichTextBox1->toPlainText() : selected);
}

// Prints only the selected text plus a newline, so with no selection just a newline is printed. If
// the printer dialog is declined, nothing happens.
void Form1::print_selection() {
    QPrinter printer;
    if (!m_desktop.choose_printer(printer, false))
        return;
    m_desktop.set_busy(true);
    PlainTextPrinter::print(printer, RichTextBox1->textCursor().selection().toPlainText() + u'\n');
    m_desktop.set_busy(false);
}

// The toolbar strip is 480/15 = 32 px tall, so the lines at rows 30 and 31 lie on its lower edge;
// the list and text positions come from HelpLayout for the current size.
void Form1::apply_layout() {
    const QSize inner = size();
    Picture1->setGeometry(0, 0, inner.width(), HelpLayout::pixels(HelpLayout::toolbar_height));
    Line1->setGeometry(0, HelpLayout::pixels(line1_top), inner.width(), 1);
    Line2->setGeometry(0, HelpLayout::pixels(line2_top), inner.width(), 1);
    ListView1->setGeometry(HelpLayout::list_bounds(inner));
    RichTextBox1->setGeometry(HelpLayout::text_bounds(inner));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    apply_layout();
}

// Escape in either watched widget closes the window and is consumed. Enter in the list shows the
// selected topic but is still passed on, and any key release in the list shows the selection, so
// arrow keys update the text.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        if (watched == ListView1 && (key == Qt::Key_Return || key == Qt::Key_Enter))
            show_selected_topic();
    } else if (event->type() == QEvent::KeyRelease && watched == ListView1) {
        show_selected_topic();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zr
