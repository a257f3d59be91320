/*
 * Runs the file comparison window. compare() drives a FileComparison to its end without returning
 * to the caller, with the window itself as the sink, so result lines, event pumping and cancel
 * checks all come back through add_difference, pump and cancel_requested. Result lines collect in
 * two strings; while there are at most live_result_lines of them, each pump appends the new part
 * to the boxes, and beyond that the whole text is set once at the end. A cancel request travels
 * through the window title: request_cancel sets cancel_title, and cancel_requested sees it and
 * restores the title. Layout runs from Timer1, once after construction and after each resize.
 */
#include "form56.h"

#include "common/desktop.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace zr {

namespace {

constexpr int margin = 8;
constexpr int gap = 6;
constexpr int row_height = 25;
constexpr int button_width = 110;
constexpr int choose_width = 100;

// Adds what the box does not hold yet of the results.
void append(QTextEdit* box, const QString& results, qsizetype& shown) {
    // shown counts the characters already in the box; equal sizes mean nothing new came since the
    // last pump.
    if (shown == results.size())
        return;
    // Inserting at the end with a cursor adds the text as it is, with its own line breaks, where
    // QTextEdit::append would start a new paragraph.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // Only the tail goes in: with 40 characters of results and shown at 25, characters 25 to 39
    // are inserted and shown becomes 40.
    cursor.insertText(results.sliced(shown));
    shown = results.size();
}

} // namespace

const QString Form56::title = QStringLiteral("Dateien vergleichen");
// Differs from title only by its trailing blank; the title itself carries the cancel request.
const QString Form56::cancel_title = QStringLiteral("Dateien vergleichen ");

Form56::Form56(DosFs& fs, Desktop& desktop, QWidget* parent)
    : QDialog(parent), Text1(new QLineEdit(this)),
      Command1(new QPushButton(QString::fromUtf8("&Wählen..."), this)), Text2(new QLineEdit(this)),
      Command2(new QPushButton(QString::fromUtf8("&Wählen..."), this)),
      Command3(new QPushButton(QStringLiteral("&Vergleichen"), this)),
      Command4(new QPushButton(QStringLiteral("Abbrechen"), this)),
      Command5(new QPushButton(QString::fromUtf8("&Schließen"), this)),
      RichTextBox1(new QTextEdit(this)), RichTextBox2(new QTextEdit(this)), m_fs(fs),
      m_desktop(desktop) {
    setObjectName(QStringLiteral("Form56"));
    setWindowTitle(title);
    setModal(true);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Gives each child widget and the timer the object name of its member.
    const struct {
        QObject* object;
        const char* name;
    } names[] = {
        {Text1, "Text1"},       {Command1, "Command1"},         {Text2, "Text2"},
        {Command2, "Command2"}, {Command3, "Command3"},         {Command4, "Command4"},
        {Command5, "Command5"}, {RichTextBox1, "RichTextBox1"}, {RichTextBox2, "RichTextBox2"},
        {&Timer1, "Timer1"}};
    for (const auto& n : names)
        n.object->setObjectName(QString::fromLatin1(n.name));

    Text1->setAccessibleName(QStringLiteral("Erste Datei"));
    Text2->setAccessibleName(QStringLiteral("Zweite Datei"));
    RichTextBox1->setAccessibleName(QStringLiteral("Abweichende Zeilen der ersten Datei"));
    RichTextBox2->setAccessibleName(QStringLiteral("Abweichende Zeilen der zweiten Datei"));
    // Enter starts the comparison; the other buttons are not auto-default, so focus on them does
    // not take the default away from Command3.
    Command3->setDefault(true);
    for (QPushButton* button : {Command1, Command2, Command4, Command5})
        button->setAutoDefault(false);
    // Only usable while a comparison runs; compare() enables it and disables Command5 for that
    // time.
    Command4->setEnabled(false);
    for (QTextEdit* box : {RichTextBox1, RichTextBox2}) {
        // Plain, read-only text without undo history and without wrapping, so each result line
        // stays one line next to its partner in the other box.
        box->setAcceptRichText(false);
        box->setReadOnly(true);
        box->setUndoRedoEnabled(false);
        box->setLineWrapMode(QTextEdit::NoWrap);
    }
    // Started at the end of the constructor; the first layout runs once the event loop reaches the
    // timer, and timer1_timer stops it again.
    Timer1.setInterval(1);

    connect(Command1, &QPushButton::clicked, this, [this] { choose_file(Text1); });
    connect(Command2, &QPushButton::clicked, this, [this] { choose_file(Text2); });
    connect(Command3, &QPushButton::clicked, this, &Form56::compare);
    connect(Command4, &QPushButton::clicked, this, &Form56::request_cancel);
    connect(Command5, &QPushButton::clicked, this, &Form56::reject);
    connect(&Timer1, &QTimer::timeout, this, &Form56::timer1_timer);
    resize(720, 480);
    Timer1.start();
}

void Form56::choose_file(QLineEdit* box) {
    FileDialogRequest request;
    request.filter = QStringLiteral("Alle Dateien (*.*)|*.*");
    request.default_extension = QStringLiteral("*.*");
    if (const std::optional<QString> path = m_desktop.open_file(request))
        box->setText(*path);
}

void Form56::compare() {
    // pump() runs events during the comparison, so a click on Command3 or Enter could land here
    // again while one runs.
    if (m_comparing)
        return;
    m_comparing = true;
    Command4->setEnabled(true);
    Command5->setEnabled(false);
    RichTextBox1->clear();
    RichTextBox2->clear();
    m_results1.clear();
    m_results2.clear();
    m_shown1 = m_shown2 = 0;
    m_result_lines = 0;

    // Blocks until the comparison ends; meanwhile this window gets the sink calls.
    const ComparisonEnd end = FileComparison(m_fs, *this).run(Text1->text(), Text2->text());
    // With at most live_result_lines lines the boxes already hold all but the last batch. Beyond
    // that setPlainText replaces whatever early pumps showed, so with 2500 lines the boxes end
    // with all 2500 and nothing twice.
    if (m_result_lines <= live_result_lines) {
        flush_results();
    } else {
        RichTextBox1->setPlainText(m_results1);
        RichTextBox2->setPlainText(m_results2);
    }
    // The strings are released once shown; compare() resets the counters at its next start.
    m_results1 = m_results2 = QString();
    // Replaces the first box's text; an identical result has no result lines to lose.
    if (end.identical)
        RichTextBox1->setPlainText(QStringLiteral("Beide Dateien sind identisch"));

    Command4->setEnabled(false);
    Command5->setEnabled(true);
    // Cleared before the message box and the close below, so reject() no longer defers.
    m_comparing = false;
    // A special file means nothing was compared, so the boxes stay empty.
    if (!end.special_file.isEmpty())
        m_desktop.message_box(QStringLiteral("\"") + end.special_file +
                                  QStringLiteral("\" ist keine gewöhnliche Datei, sondern ein "
                                                 "Gerät, eine Pipe oder ein Socket, und wird "
                                                 "nicht gelesen."),
                              title, MessageButtons::ok, MessageIcon::exclamation);
    // A close asked for during the run is carried out now, through QDialog::reject so the override
    // is not entered again.
    if (m_close_when_done) {
        m_close_when_done = false;
        QDialog::reject();
    }
}

void Form56::request_cancel() {
    // Only marks the request; the comparison sees it at its next cancel check, after events have
    // run.
    setWindowTitle(cancel_title);
}

void Form56::reject() {
    // run() still uses this window from compare(), so a close during it, by Escape, the close
    // button or Command5, only asks for the cancel and leaves the closing to compare().
    if (m_comparing) {
        request_cancel();
        m_close_when_done = true;
        return;
    }
    QDialog::reject();
}

void Form56::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Each resize restarts the timer, so a series of resize events leads to one layout once events
    // settle.
    Timer1.start();
}

void Form56::timer1_timer() {
    // Stopping first makes each start of the timer lead to one layout.
    Timer1.stop();
    const int inner_width = width();
    const int half = inner_width / 2;
    int left = margin;
    for (QPushButton* button : {Command3, Command4, Command5}) {
        button->setGeometry(left, margin, button_width, row_height);
        left += button_width + gap;
    }
    // With margin 8 and row height 25 the file row starts at 41 and the boxes at 74.
    const int files_top = margin + row_height + margin;
    const int boxes_top = files_top + row_height + margin;
    const struct {
        QLineEdit* text;
        QPushButton* button;
        QTextEdit* box;
        int left;
        int width;
    } columns[] = {{Text1, Command1, RichTextBox1, 0, half},
                   {Text2, Command2, RichTextBox2, half, inner_width - half}};
    for (const auto& column : columns) {
        // For a 360 wide column the field gets 360 - 16 - 6 - 100 = 238; the max keeps a narrow
        // window from negative widths.
        const int text_width = std::max(0, column.width - 2 * margin - gap - choose_width);
        column.text->setGeometry(column.left + margin, files_top, text_width, row_height);
        column.button->setGeometry(column.left + margin + text_width + gap, files_top, choose_width,
                                   row_height);
        // The boxes touch in the middle and reach the window's bottom edge without margin.
        column.box->setGeometry(column.left, boxes_top, column.width,
                                std::max(0, height() - boxes_top));
    }
}

void Form56::flush_results() {
    append(RichTextBox1, m_results1, m_shown1);
    append(RichTextBox2, m_results2, m_shown2);
}

void Form56::add_difference(const QString& first, const QString& second) {
    // Each pair adds one line to each string, so line n of one box always stands beside line n of
    // the other; m_result_lines counts pairs.
    m_results1 += first;
    m_results1 += u'\n';
    m_results2 += second;
    m_results2 += u'\n';
    ++m_result_lines;
}

void Form56::pump() {
    // Past live_result_lines the boxes stay as they are until compare() sets the whole text.
    if (m_result_lines <= live_result_lines)
        flush_results();
    m_desktop.pump_events();
}

bool Form56::cancel_requested() {
    // Restoring the title takes the request, so one click cancels once.
    if (windowTitle() != cancel_title)
        return false;
    setWindowTitle(title);
    return true;
}

void show_file_comparison(DosFs& fs, Desktop& desktop, QWidget* parent) {
    // The window lives on the stack; show_modal returns only once it has closed.
    Form56 window(fs, desktop, parent);
    desktop.show_modal(window);
}

} // namespace zr
