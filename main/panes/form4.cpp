#include "form4.h"

#include "main/editor/form58.h"
#include "main/panes/file_opening.h"
#include "main/panes/folder_listing.h"
#include "main/panes/free_space_query.h"
#include "main/panes/help_topics.h"
#include "main/panes/navigation.h"
#include "main/panes/pane_controller.h"
#include "main/panes/pane_list.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"

#include "common/services.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>

namespace zr {

namespace {

constexpr int twips_per_pixel = 15;

int pixels(int twips) {
    return twips / twips_per_pixel;
}

std::size_t at(int pane) {
    return static_cast<std::size_t>(pane);
}

} // namespace

Form4::Form4(ProgramState& state, Services& services, Form8& data, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_data(data) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Zonderel"));
    for (std::size_t pane = 0; pane < 2; ++pane)
        pane_views[pane].setSourceModel(&pane_models[pane]);
    build_address_row();
    build_panes();
    build_status_bar();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(1);
    Timer2.setSingleShot(true);

    m_panes = std::make_unique<PaneController>(state, services.fs, services.desktop, *this, *this);
    m_navigation = std::make_unique<Navigation>(state, services.fs, services.launcher,
                                                services.desktop, *this);
    m_opening = std::make_unique<FileOpening>(state, services.fs, services.launcher,
                                              services.desktop, *this, *m_navigation);
    connect(&Timer1, &QTimer::timeout, this, [this] { m_panes->hover_tick(); });
    connect(&Timer2, &QTimer::timeout, this, &Form4::open_as_tick);
    for (int pane = 0; pane < 2; ++pane)
        connect_pane(pane);
    fill_drive_box();
    resize(900, 600);
}

Form4::~Form4() {
    // The lists outlive the pane behaviour; their last focus change must not reach it.
    for (PaneList* list : ListView1)
        list->disconnect(this);
}

void Form4::build_address_row() {
    Sym3 = new QWidget(this);
    Sym3->setObjectName(QStringLiteral("Sym3"));
    Picture1 = new QFrame(Sym3);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture3 = new QFrame(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Drive1 = new QComboBox(Picture3);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Label14 = new QLabel(QStringLiteral("Ausführen:"), Sym3);
    Label14->setObjectName(QStringLiteral("Label14"));
    Text1 = new QLineEdit(Sym3);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(32767);
    connect(Text1, &QLineEdit::returnPressed, this, &Form4::address_entered);
    connect(Drive1, &QComboBox::activated, this, &Form4::drive_box_changed);
}

void Form4::build_panes() {
    Additional = new QWidget(this);
    Additional->setObjectName(QStringLiteral("Additional"));
    Additional_b = new QWidget(this);
    Additional_b->setObjectName(QStringLiteral("Additional_b"));
    Image3 = new QWidget(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setCursor(Qt::SizeHorCursor);
    const std::array<QWidget*, 2> panels{Additional_b, Additional};
    for (int pane = 0; pane < 2; ++pane) {
        QLabel*& caption = Label12[at(pane)];
        caption = new QLabel(panels[at(pane)]);
        caption->setObjectName(QStringLiteral("Label12"));
        caption->setProperty("index", pane);
        caption->setAutoFillBackground(true);
        caption->setContentsMargins(4, 0, 4, 0);
        caption->installEventFilter(this);
        set_caption_active(pane, false);
        ListView1[at(pane)] = new PaneList(pane_views[at(pane)], pane, panels[at(pane)]);
    }
    Additional->hide();
    Image3->hide();
    Additional2 = new QWidget(this);
    Additional2->setObjectName(QStringLiteral("Additional2"));
    RichTextBox1 = new QTextEdit(Additional2);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Picture6 = new QLabel(Additional2);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Additional2->hide();
}

void Form4::build_status_bar() {
    Statusbar1 = new QWidget(this);
    Statusbar1->setObjectName(QStringLiteral("Statusbar1"));
    Label4 = new QLabel(Statusbar1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(pixels(60), pixels(45));
    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(pixels(8520), pixels(4320), pixels(495), pixels(255));
    Label2 = new QLabel(QStringLiteral("Keine"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
}

void Form4::connect_pane(int pane) {
    PaneList* list = ListView1[at(pane)];
    PaneController* panes = m_panes.get();
    connect(list, &PaneList::focus_gained, this, [panes, pane] { panes->got_focus(pane); });
    connect(list, &PaneList::focus_lost, this, [panes] { panes->lost_focus(); });
    connect(list, &PaneList::key_pressed, this,
            [panes, pane](int code) { panes->key_down(pane, code); });
    connect(list, &PaneList::key_released, this, [panes](int code) { panes->key_up(code); });
    connect(list, &PaneList::clicked, this,
            [panes, pane] { panes->update_selection_status(pane); });
    connect(list, &PaneList::double_clicked, this, [panes] { panes->double_click(); });
    connect(list, &PaneList::mouse_released, this,
            [panes, pane](int button, QPoint) { panes->mouse_up(pane, button); });
    connect(list, &PaneList::mouse_moved, this, [this, list, pane](QPoint point) {
        // The item under the point of the active pane's list, whichever list reported it.
        const PaneList* active = ListView1[at(m_state.active_pane)];
        const std::optional<int> row = active->row_at(point);
        std::optional<QString> item;
        if (row)
            item = pane_models[at(m_state.active_pane)].text(*row);
        const QPoint twips = (point + list->viewport_offset()) * twips_per_pixel;
        m_panes->mouse_move(pane, twips.x(), twips.y(), item);
    });
    connect(list, &PaneList::column_clicked, this, [panes](int column) { panes->sort_by(column); });
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int pane = 0; pane < 2; ++pane)
            if (watched == Label12[at(pane)])
                m_panes->caption_clicked(pane);
    }
    return QWidget::eventFilter(watched, event);
}

// --- ListingTarget --------------------------------------------------------------------------

void Form4::set_listing_menu_states() {
    // The upload, copy, delete and new-folder items keep the states they are built with.
}

void Form4::set_pane_items(int pane, QList<PaneItem> items) {
    pane_models[at(pane)].set_items(std::move(items));
}

void Form4::set_pane_caption(int pane, const QString& text) {
    Label12[at(pane)]->setText(text);
}

void Form4::set_window_title(const QString& title) {
    setWindowTitle(title);
}

void Form4::set_status_text(const QString& text) {
    Label4->setText(text);
    Label4->adjustSize();
}

// --- PaneLists ------------------------------------------------------------------------------

PaneModel& Form4::pane_model(int pane) {
    return pane_models[at(pane)];
}

QList<int> Form4::selected_rows(int pane) const {
    return ListView1[at(pane)]->selected_rows();
}

std::optional<int> Form4::selected_row(int pane) const {
    return ListView1[at(pane)]->selected_row();
}

void Form4::select_all(int pane, bool selected) {
    ListView1[at(pane)]->select_all(selected);
}

void Form4::invert_selection(int pane) {
    ListView1[at(pane)]->invert_selection();
}

void Form4::make_selected_item(int pane, int row) {
    ListView1[at(pane)]->make_selected_item(row);
}

void Form4::give_focus(int pane) {
    ListView1[at(pane)]->setFocus(Qt::OtherFocusReason);
}

void Form4::show_view_mode(int pane, int mode) {
    ListView1[at(pane)]->show_view_mode(mode);
}

// --- PaneHost and NavigationHost ------------------------------------------------------------

void Form4::open_target() {
    m_navigation->open_target();
}

void Form4::list_folder() {
    m_state.listing_busy = 1;
    FreeSpaceQuery free_space(m_services.fs, m_services.launcher, m_services.desktop,
                              m_state.program_dir);
    FolderListing(m_state, m_services.fs, m_services.desktop, m_data, free_space, *this)
        .list_folder();
}

void Form4::run_command(const QString& item_name) {
    (void)item_name;
}

void Form4::pop_up_file_menu() {}

void Form4::set_hover_timer(bool on) {
    if (!on)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

void Form4::set_checked(const QString& item_name, bool checked) {
    (void)item_name;
    (void)checked;
}

void Form4::show_drive(const QString& drive) {
    for (int index = 0; index < Drive1->count(); ++index)
        if (Drive1->itemText(index).startsWith(drive, Qt::CaseInsensitive)) {
            Drive1->setCurrentIndex(index);
            drive_box_changed(index);
            return;
        }
}

void Form4::set_caption_active(int pane, bool active) {
    QLabel* caption = Label12[at(pane)];
    caption->setBackgroundRole(active ? QPalette::Highlight : QPalette::Mid);
    caption->setForegroundRole(active ? QPalette::HighlightedText : QPalette::WindowText);
}

void Form4::unpack_archive() {
    // The unpack command comes with the archive dialogs.
}

void Form4::open_editor(const QString& name, const QString& folder) {
    auto* editor = new Form58;
    editor->setWindowTitle(FileOpening::editor_caption(name));
    editor->load_file(m_services.fs, name);
    editor->Pfad->setText(folder);
    editor->Changes->setText(QStringLiteral("0"));
    editor->show();
}

// --- commands -------------------------------------------------------------------------------

void Form4::show_help_topics() {
    show_help_topic(m_services.fs, m_services.launcher, m_services.desktop, m_state.program_dir,
                    QStringLiteral("03"), true);
}

void Form4::fill_drive_box() {
    const QSignalBlocker quiet(Drive1);
    Drive1->clear();
    for (const DriveListEntry& drive : m_data.Drive1)
        Drive1->addItem(drive.text);
}

void Form4::address_entered() {
    const AddressLineResult result = m_navigation->address_entered(Text1->text());
    Text1->setText(result.text);
    if (result.select_all)
        Text1->selectAll();
}

void Form4::drive_box_changed(int index) {
    m_navigation->drive_changed(Drive1->itemText(index));
}

void Form4::open_as_tick() {
    m_opening->open_as_registered();
}

} // namespace zr
