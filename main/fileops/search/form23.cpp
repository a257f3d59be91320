/*
 * Runs the file search window and owns its lifetime. Form23 builds a criteria tab with the name
 * pattern and drive list, three buttons and a result list backed by SearchResultModel. It hands
 * each button, the drive choice and closing to FileSearch, which it constructs with itself as the
 * SearchWindow that FileSearch reports to through add_rows, remove_rows and show_search_state. The
 * exit button, Escape, the window's close box and a search that ends with a close pending all lead
 * to unload, which hides the window and emits unloaded. SearchWindowOwner then gives up the window
 * and deletes it later, so the next show builds a new one.
 */
#include "form23.h"

#include "main/panes/help_topics.h"
#include "main/startup/program_state.h"

#include "common/drive_list.h"
#include "common/services.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

namespace zr {

// The labels, line edit and combo box start without a parent and are reparented when
// build_controls puts them into layouts. m_search is declared after m_context, so its initializer
// can already read m_context.services.
Form23::Form23(SearchContext context, QWidget* parent)
    : QDialog(parent), TabStrip1(new QTabWidget(this)),
      lblCriteria(new QLabel(QStringLiteral("&Name:"))), txtSearchSpec(new QLineEdit),
      Label1(new QLabel(QStringLiteral("Suchen &in:"))), drvList(new QComboBox),
      cmdSearch(new QPushButton(QStringLiteral("&Suchen"), this)),
      cmdExit(new QPushButton(QString::fromUtf8("S&chließen"), this)),
      Command1(new QPushButton(QStringLiteral("&Hilfe"), this)), ListView1(new QTreeView(this)),
      m_context(std::move(context)), m_results(this),
      m_search(m_context.services.fs, m_context.services.desktop, *this) {
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Suchen"));
    setModal(false);
    setSizeGripEnabled(true);
    build_controls();
    // Each item shows the drive's text and stores its letter as item data; show_drive and
    // drvlist_change find and read drives by that data.
    for (const DriveListEntry& drive : drive_list_entries(m_context.services.fs))
        drvList->addItem(drive.text, QString(drive.letter));
    // Runs before the connections below, so setting the initial drive cannot reach drvlist_change.
    show_search_state();

    connect(cmdSearch, &QPushButton::clicked, this, &Form23::cmdsearch_click);
    connect(cmdExit, &QPushButton::clicked, this, &Form23::cmdexit_click);
    connect(Command1, &QPushButton::clicked, this, &Form23::command1_click);
    connect(drvList, &QComboBox::currentIndexChanged, this, &Form23::drvlist_change);
    connect(ListView1, &QTreeView::doubleClicked, this, &Form23::listview1_double_click);
    // Watches the pattern field's focus-in so that eventFilter can select its whole text.
    txtSearchSpec->installEventFilter(this);
}

Form23::~Form23() = default;

void Form23::build_controls() {
    const struct {
        QWidget* widget;
        const char* name;
    } names[] = {
        {TabStrip1, "TabStrip1"}, {lblCriteria, "lblCriteria"}, {txtSearchSpec, "txtSearchSpec"},
        {Label1, "Label1"},       {drvList, "drvList"},         {cmdSearch, "cmdSearch"},
        {cmdExit, "cmdExit"},     {Command1, "Command1"},       {ListView1, "ListView1"}};
    // The object names let code and tests find each control by name.
    for (const auto& n : names)
        n.widget->setObjectName(QString::fromLatin1(n.name));

    // The page has no parent until addTab takes it into the tab widget.
    auto* criteria = new QWidget;
    auto* fields = new QGridLayout(criteria);
    fields->addWidget(lblCriteria, 0, 0);
    fields->addWidget(txtSearchSpec, 0, 1);
    fields->addWidget(Label1, 1, 0);
    fields->addWidget(drvList, 1, 1);
    fields->setColumnStretch(1, 1);
    // The stretching empty third row keeps both field rows at the top of the tab.
    fields->setRowStretch(2, 1);
    lblCriteria->setBuddy(txtSearchSpec);
    Label1->setBuddy(drvList);
    txtSearchSpec->setText(QStringLiteral("*.*"));
    TabStrip1->addTab(criteria, QStringLiteral("Allgemein"));
    TabStrip1->setAccessibleName(QStringLiteral("Allgemein"));

    // Enter starts a search; the other two buttons are not auto-default, so focusing them does not
    // take Enter away from cmdSearch.
    cmdSearch->setDefault(true);
    cmdExit->setAutoDefault(false);
    Command1->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdExit);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(TabStrip1, 1);
    top->addLayout(buttons);

    // The model is a member of the dialog and lives exactly as long as the view. The widths are
    // for name, size and type; the last section, the date, takes the rest.
    ListView1->setModel(&m_results);
    ListView1->setAccessibleName(QStringLiteral("Gefundene Dateien"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->header()->setStretchLastSection(true);
    ListView1->setColumnWidth(0, 300);
    ListView1->setColumnWidth(1, 80);
    ListView1->setColumnWidth(2, 70);

    auto* window = new QVBoxLayout(this);
    window->addLayout(top);
    window->addWidget(ListView1, 1);
    resize(620, 420);
}

// search tells which control should get the focus afterwards. A close asked for while the search
// was in progress is checked first: the window then unloads and no focus is moved.
void Form23::cmdsearch_click() {
    const FileSearch::Focus focus = m_search.search(txtSearchSpec->text());
    if (m_search.close_pending()) {
        unload();
        return;
    }
    if (focus == FileSearch::Focus::pattern)
        txtSearchSpec->setFocus(Qt::OtherFocusReason);
    else if (focus == FileSearch::Focus::search_button)
        cmdSearch->setFocus(Qt::OtherFocusReason);
}

// exit decides whether the window may go; only a true result unloads it.
void Form23::cmdexit_click() {
    if (m_search.exit())
        unload();
}

// Shows help topic "14" through the shared services and the program folder.
void Form23::command1_click() {
    const Services& services = m_context.services;
    show_help_topic(services.fs, services.launcher, services.desktop, m_context.state.program_dir,
                    QStringLiteral("14"), true);
}

// An index of -1 (nothing selected) gives empty item data, so it is handled like a drive that
// cannot be used: the list returns to FileSearch's drive. Only the first character of the stored
// letter reaches change_drive.
void Form23::drvlist_change(int index) {
    const QString letter = drvList->itemData(index).toString();
    // A drive without a medium puts the list back on the folder list's drive.
    if (letter.isEmpty() || !m_search.change_drive(letter.at(0)))
        show_drive();
}

// The row's path goes into navigate_target before open_target runs, because open_target reads it
// from there; an empty open_target leaves only the path set.
void Form23::listview1_double_click(const QModelIndex& index) {
    if (!index.isValid())
        return;
    m_context.state.navigate_target = m_results.row(index.row()).path;
    if (m_context.open_target)
        m_context.open_target();
}

void Form23::add_rows(QList<SearchRow> rows) {
    m_results.append_rows(std::move(rows));
}

void Form23::remove_rows() {
    m_results.clear();
}

// Called by FileSearch whenever its state changes: button captions follow it, the drive can't be
// changed while a search runs, and the list shows FileSearch's drive.
void Form23::show_search_state() {
    cmdSearch->setText(m_search.search_caption());
    cmdExit->setText(m_search.exit_caption());
    drvList->setEnabled(!m_search.running());
    show_drive();
}

// Does not call QDialog::reject, so Escape goes through the same path as the exit button and does
// not merely hide the window.
void Form23::reject() {
    cmdexit_click();
}

void Form23::closeEvent(QCloseEvent* event) {
    // Qt never closes the window itself; only unload hides it, and only when close allows it.
    event->ignore();
    if (m_search.close())
        unload();
}

bool Form23::eventFilter(QObject* watched, QEvent* event) {
    // After a click has placed the cursor, so the whole pattern ends up selected.
    if (watched == txtSearchSpec && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtSearchSpec, &QLineEdit::selectAll);
    // The event is passed on and never consumed, so the line edit still handles its own focus.
    return QDialog::eventFilter(watched, event);
}

void Form23::show_drive() {
    // Blocked so that the selection set here does not call drvlist_change and change_drive again.
    // findData gives -1 for a drive not in the list, which leaves no item selected.
    const QSignalBlocker quiet(drvList);
    drvList->setCurrentIndex(drvList->findData(QString(m_search.drive())));
}

// Hides before emitting, so the owner's deferred delete finds a window that is no longer shown.
void Form23::unload() {
    hide();
    emit unloaded();
}

// --- owner ----------------------------------------------------------------------------------

SearchWindowOwner::SearchWindowOwner(SearchContext context, QWidget* parent)
    : m_context(std::move(context)), m_parent(parent) {}

// A window that is still held is deleted together with the owner.
SearchWindowOwner::~SearchWindowOwner() = default;

// Each call brings the window forward: raise and activateWindow also act on a window that already
// exists.
void SearchWindowOwner::show() {
    if (!m_window) {
        // The window gets its own copy of the context. The connection uses the window as its
        // context object; release clears m_window before deleteLater, so the unique_ptr never
        // deletes it too and the next show builds a new window.
        m_window = std::make_unique<Form23>(m_context, m_parent);
        // The window may still be in its own handler; it goes when that has returned.
        QObject::connect(m_window.get(), &Form23::unloaded, m_window.get(),
                         [this] { m_window.release()->deleteLater(); });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace zr
