/*
 * The main window, with two file panes, menus, toolbar, address row and status bar. It builds the
 * widgets, then creates the controllers that handle panes, navigation, opening, copying, archives,
 * search, drive tools and upload, and wires list signals to them. Positions and sizes are computed
 * in twips and converted to pixels. Form4 acts as the controllers' listing target and host:
 * FolderListing writes through set_pane_items and the status setters. list_folder records each
 * pane's place first and its title, status and folders afterwards. show_active_listing restores
 * those records when the active pane changes.
 */
#include "form4.h"

#include "main/editor/form58.h"
#include "main/fileops/archive/archive_context.h"
#include "main/fileops/archive/unpack_command.h"
#include "main/fileops/copy_command.h"
#include "main/fileops/copy_jobs.h"
#include "main/fileops/label_editing.h"
#include "main/fileops/search/form23.h"
#include "main/internet/upload_command.h"
#include "main/panes/file_opening.h"
#include "main/panes/folder_listing.h"
#include "main/panes/free_space_query.h"
#include "main/panes/keep_awake.h"
#include "main/panes/main_menus.h"
#include "main/panes/main_window_commands.h"
#include "main/panes/main_window_layout.h"
#include "main/panes/menu_strip.h"
#include "main/panes/navigation.h"
#include "main/panes/pane_controller.h"
#include "main/panes/pane_list.h"
#include "main/panes/splitter_drag.h"
#include "main/panes/toolbar.h"
#include "main/startup/form8.h"
#include "main/startup/program_state.h"
#include "main/tools/cd_audio_device.h"
#include "main/tools/drive_tools.h"

#include "common/desktop.h"
#include "common/services.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeView>

namespace zr {

namespace {

// Turns a pane number, 0 or 1, into an index for the per-pane arrays.
std::size_t at(int pane) {
    return static_cast<std::size_t>(pane);
}

// A screen reader names a pane's list by the caption above it, such as "C:\Daten\".
void name_pane_list(PaneList& list, int pane, const QString& caption) {
    // An empty caption, as before the first listing, falls back to a name by pane number.
    const QString name = !caption.isEmpty() ? caption
                         : pane == 0        ? QStringLiteral("Dateifenster")
                                            : QStringLiteral("Zweites Dateifenster");
    list.list_view()->setAccessibleName(name);
    list.details_view()->setAccessibleName(name);
}

QRect in_pixels(const QRect& twips) {
    return QRect(pixels(twips.left()), pixels(twips.top()), pixels(twips.width()),
                 pixels(twips.height()));
}

} // namespace

// The proxy models must get their sources, and the widgets must exist, before the controllers are
// made, because the controllers are given this window and the lists.
Form4::Form4(ProgramState& state, Services& services, Form8& data, QWidget* parent)
    : QWidget(parent), zr4zip(services.fs), MMControl1(make_system_cd_audio_device()),
      m_state(state), m_services(services), m_data(data) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Zonderel"));
    for (std::size_t pane = 0; pane < 2; ++pane)
        pane_views[pane].setSourceModel(&pane_models[pane]);
    build_status_bar();
    build_bars();
    build_address_row();
    build_panes();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Timer1 runs the hover tick every 500 ms while set_hover_timer keeps it on.
    Timer1.setInterval(500);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    // Timer2 and Timer4 are 1 ms single-shot timers that run their work after the current event
    // has been handled.
    Timer2.setInterval(1);
    Timer2.setSingleShot(true);
    Timer4.setObjectName(QStringLiteral("Timer4"));
    Timer4.setInterval(1);
    Timer4.setSingleShot(true);
    Timer5.setObjectName(QStringLiteral("Timer5"));
    // The keep-awake timer starts at once and runs for the window's whole life.
    Timer5.setInterval(keep_awake_interval_ms);

    m_panes = std::make_unique<PaneController>(state, services.fs, services.desktop, *this, *this);
    m_navigation = std::make_unique<Navigation>(state, services.fs, services.launcher,
                                                services.desktop, *this);
    m_opening = std::make_unique<FileOpening>(state, services.fs, services.launcher,
                                              services.desktop, *this, *m_navigation);
    m_copy = std::make_unique<CopyContext>(
        CopyContext{state, services, data, [this](int pane) { return selected_names(pane); },
                    [this] { list_folder(); }, this});
    m_copy->show_active_listing = [this] { show_active_listing(); };
    // The copy queue's entries in use are shared with label editing and archives, so both can see
    // entries that running copies hold.
    const EntriesInUse* in_use = &copy_jobs(*m_copy).queue();
    m_label_editing = std::make_unique<LabelEditing>(state, services.fs, services.desktop, in_use);
    m_archive = std::make_unique<ArchiveContext>(
        ArchiveContext{state, services, zr4zip, [this](int pane) { return selected_names(pane); },
                       [this] { list_folder(); }, this});
    m_archive->in_use = in_use;
    m_search = std::make_unique<SearchWindowOwner>(
        SearchContext{state, services, [this] { open_target(); }}, this);
    m_drive_tools = std::make_unique<DriveTools>(state, services, data, this);
    m_upload = std::make_unique<UploadContext>(UploadContext{
        state, services, data, Inet1, [this](int pane) { return selected_names(pane); }, this});
    connect(&Timer1, &QTimer::timeout, this, [this] { m_panes->hover_tick(); });
    connect(&Timer2, &QTimer::timeout, this, &Form4::open_as_tick);
    connect(&Timer4, &QTimer::timeout, this, &Form4::layout_main_window);
    connect(&Timer5, &QTimer::timeout, this,
            [this] { (void)keep_awake_tick(m_state, m_services.fs); });
    Timer5.start();
    // connect_pane captures m_panes, so it can only run after the controller exists.
    for (int pane = 0; pane < 2; ++pane) {
        connect_pane(pane);
        connect_drops(pane);
    }
    connect_main_window_commands(*this);
    set_tab_order();
    fill_drive_box();
    connect(&data, &Form8::drives_changed, this, &Form4::fill_drive_box);
    // The direct layout call places the widgets at the first size without waiting for Timer4.
    resize(900, 600);
    layout_main_window();
}

Form4::~Form4() {
    // The lists outlive the pane behaviour; their last focus change must not reach it.
    for (PaneList* list : ListView1)
        list->disconnect(this);
}

void Form4::build_bars() {
    m_menus = std::make_unique<MainMenus>(this);
    Sym2 = new MenuStrip(this);
    const std::array<QMenu*, 6> strip_menus = m_menus->strip_menus();
    for (int index = 0; index < MenuStrip::button_count; ++index)
        Sym2->set_menu(index, strip_menus[at(index)]);
    // The active pane's list has the focus while a menu is open.
    connect(Sym2, &MenuStrip::pressed, this, [this] { give_focus(m_state.active_pane); });
    Sym1 = new Toolbar(this);
}

void Form4::build_address_row() {
    // Positions in twips within the row; the address line starts where its width rule
    // (inner width - 2310) leaves it a margin of 60 on the right.
    constexpr int drive_left = 60, drive_width = 1200, label_left = 1320, line_left = 2250;
    // Every control of the row is as high as the row itself.
    const int row_height = pixels(main_window_size::address_row_height);
    Sym3 = new QWidget(this);
    Sym3->setObjectName(QStringLiteral("Sym3"));
    QFont small = Sym3->font();
    // The font is reduced to 85 percent so that text fits in the low row.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    Sym3->setFont(small); // the row is 17 pixels high
    Picture1 = new QFrame(Sym3);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setGeometry(pixels(drive_left), 0, pixels(drive_width), row_height);
    Picture3 = new QFrame(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // Picture3 sits 1 pixel inside the sunken frame on every side, and the drive box fills it.
    Picture3->setGeometry(1, 1, pixels(drive_width) - 2, row_height - 2);
    Drive1 = new QComboBox(Picture3);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setFrame(false);
    Drive1->setGeometry(0, 0, Picture3->width(), Picture3->height());
    Drive1->setAccessibleName(QStringLiteral("Laufwerk"));
    Label14 = new QLabel(QStringLiteral("Ausführen:"), Sym3);
    Label14->setObjectName(QStringLiteral("Label14"));
    // The label spans from 1320 to 2250 twips, 930 twips wide, and ends where the address line
    // begins.
    Label14->setGeometry(pixels(label_left), 0, pixels(line_left - label_left), row_height);
    Text1 = new QLineEdit(Sym3);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(32767);
    Text1->setAccessibleName(QStringLiteral("Ausführen"));
    // The width is 0 until layout_main_window sets it from the window width.
    Text1->setGeometry(pixels(line_left), 0, 0, row_height);
    connect(Text1, &QLineEdit::returnPressed, this, &Form4::address_entered);
    // activated reports only user choices; show_drive calls the handler itself.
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
    Image3->installEventFilter(this);
    // Pane 0 lives in Additional_b and pane 1 in Additional.
    const std::array<QWidget*, 2> panels{Additional_b, Additional};
    for (int pane = 0; pane < 2; ++pane) {
        QLabel*& caption = Label12[at(pane)];
        caption = new QLabel(panels[at(pane)]);
        caption->setObjectName(QStringLiteral("Label12"));
        caption->setProperty("index", pane);
        caption->setAutoFillBackground(true);
        caption->setContentsMargins(4, 0, 4, 0);
        // The caption is filtered so that a click on it reaches caption_clicked in eventFilter.
        caption->installEventFilter(this);
        set_caption_active(pane, false);
        ListView1[at(pane)] = new PaneList(pane_views[at(pane)], pane, panels[at(pane)]);
        ListView1[at(pane)]->move(0, pixels(main_window_size::list_top));
        name_pane_list(*ListView1[at(pane)], pane, QString());
    }
    // The second pane's panel and the splitter start hidden.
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

// Tab goes through the controls as they stand: drive box, address line, left pane, right pane.
void Form4::set_tab_order() {
    QList<QWidget*> chain{Drive1, Text1};
    // Pane 1 comes before pane 0, and each list's view is followed by its details view.
    for (PaneList* list : {ListView1[1], ListView1[0]})
        chain << list->list_view() << list->details_view();
    for (qsizetype index = 1; index < chain.size(); ++index)
        setTabOrder(chain[index - 1], chain[index]);
}

void Form4::build_status_bar() {
    Statusbar1 = new QWidget(this);
    Statusbar1->setObjectName(QStringLiteral("Statusbar1"));
    Statusbar1->setAccessibleName(QStringLiteral("Statusleiste"));
    Label4 = new QLabel(Statusbar1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(pixels(60), pixels(45));
    // Made before the panes, so that in a window larger than the one it was placed for it
    // stays behind them instead of covering a list.
    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // A fixed geometry in twips; layout_main_window only shows or hides it.
    Picture2->setGeometry(pixels(8520), pixels(4320), pixels(495), pixels(255));
    Label2 = new QLabel(QStringLiteral("Keine"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
}

void Form4::connect_pane(int pane) {
    PaneList* list = ListView1[at(pane)];
    PaneController* panes = m_panes.get();
    // The lambdas hold the raw controller pointer, which the destructor's disconnect keeps from
    // being used after the controller is destroyed.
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
        // The point is taken into the list's content, scroll offset included, and converted to
        // twips.
        const QPoint twips = (point + list->viewport_offset()) * twips_per_pixel;
        m_panes->mouse_move(pane, twips.x(), twips.y(), item);
    });
    connect(&pane_models[at(pane)], &PaneModel::rename_requested, this,
            [this, pane](int row, const QString& text) { label_edited(pane, row, text); });
    connect(list, &PaneList::column_clicked, this, [panes](int column) { panes->sort_by(column); });
}

// Only a drag from the other pane of this window is taken: the drop copies that pane's
// selection and never reads the dragged data, so a drag from elsewhere would copy the wrong
// entries.
void Form4::connect_drops(int pane) {
    PaneList* list = ListView1[at(pane)];
    const PaneList* other = ListView1[at(1 - pane)];
    list->set_drop_filter([other](const QObject* source) { return other->is_source_of(source); });
    connect(list, &PaneList::drag_moved, this, [this, list, pane](QPoint point) {
        const std::optional<int> row = list->row_at(point);
        // No row under the point stores an empty text, so a drop between items has no target item.
        hovered_item[at(pane)] = row ? pane_models[at(pane)].text(*row) : QString();
    });
    connect(list, &PaneList::dropped, this, [this, pane](QPoint) {
        // The drag's source pane becomes active and the drop pane is recorded before the drop menu
        // opens at the cursor.
        m_state.active_pane = 1 - pane;
        m_state.drop_pane = pane;
        m_menus->menue_k4->popup(QCursor::pos());
    });
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the splitter goes to splitter_event, which decides whether it is consumed.
    if (watched == Image3)
        return splitter_event(event);
    if (event->type() == QEvent::MouseButtonPress) {
        // A press on a caption is passed on after it is handled, so the label still gets it.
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
    PaneModel& model = pane_models[at(pane)];
    // Both panes on one folder, as after the start, keep one copy of its items.
    const std::size_t other = 1 - at(pane);
    // When the other pane shows the same folder with equal items, its list is assigned instead, so
    // QList's implicit sharing keeps one copy in memory.
    if (!items.isEmpty() && m_state.pane_folder.at(other) == m_state.pane_folder.at(at(pane)) &&
        pane_models[other].items() == items)
        items = pane_models[other].items();
    model.set_items(std::move(items));
    std::optional<PanePlace>& before = m_place_before[at(pane)];
    // A listing not started by list_folder, or with no items, leaves the view where it is.
    if (!before || model.items().isEmpty())
        return;
    // Keys move from the current item, so every listing leaves one.
    const PanePlaceAfter after =
        place_after_listing(*before, m_state.pane_folder.at(at(pane)), model.items());
    // The recorded place is used once, so a later set_pane_items without list_folder does not
    // restore it again.
    before.reset();
    ListView1[at(pane)]->show_place(after.current_row,
                                    after.keeps_scroll_position
                                        ? std::optional<QPoint>(m_scroll_before[at(pane)])
                                        : std::nullopt);
}

void Form4::set_pane_caption(int pane, const QString& text) {
    Label12[at(pane)]->setText(text);
    name_pane_list(*ListView1[at(pane)], pane, text);
}

void Form4::set_window_title(const QString& title) {
    setWindowTitle(title);
}

void Form4::set_status_text(const QString& text) {
    Label4->setText(text);
    Label4->adjustSize();
    // The text is recorded for the active pane, so that show_active_listing can restore it.
    m_listing_shown[at(m_state.active_pane)].status = text;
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
    // A hidden window takes no focus.
    if (!isVisible())
        return;
    ListView1[at(pane)]->setFocus(Qt::OtherFocusReason);
    // An inactive window hands the focus over only once it is activated; the pane becomes
    // the active one now all the same, as the list taking the focus would make it.
    if (!isActiveWindow())
        m_panes->got_focus(pane);
}

void Form4::show_view_mode(int pane, int mode) {
    ListView1[at(pane)]->show_view_mode(mode);
}

// --- PaneHost and NavigationHost ------------------------------------------------------------

void Form4::open_target() {
    m_navigation->open_target();
}

void Form4::list_folder() {
    const int pane = m_state.active_pane;
    const PaneList& list = *ListView1[at(pane)];
    // The place and scroll position are recorded before the listing, so that set_pane_items can
    // restore them.
    m_place_before[at(pane)] = PanePlace{m_state.pane_folder.at(at(pane)),
                                         pane_models[at(pane)].items(), list.current_row()};
    m_scroll_before[at(pane)] = list.scroll_position();
    // Set to 1 here; FolderListing resets it to 0 at the end of the listing.
    m_state.listing_busy = 1;
    FreeSpaceQuery free_space(m_services.fs, m_services.launcher, m_services.desktop,
                              m_state.program_dir);
    FolderListing(m_state, m_services.fs, m_services.desktop, m_data, free_space, *this)
        .list_folder();
    ListingShown& shown = m_listing_shown[at(pane)];
    // The title and folder list are stored per pane after the listing, for show_active_listing.
    shown.title = windowTitle();
    shown.folders = m_data.Ordner.items();
}

void Form4::show_active_listing() {
    const ListingShown& shown = m_listing_shown[at(m_state.active_pane)];
    setWindowTitle(shown.title);
    set_status_text(shown.status);
    // Ordner is rebuilt from the stored copy of the pane that is now active.
    m_data.Ordner.clear();
    for (const QString& folder : shown.folders)
        m_data.Ordner.add(folder);
}

void Form4::run_command(const QString& item_name) {
    // An unknown item name does nothing.
    if (QAction* item = m_menus->item(item_name))
        item->trigger();
}

void Form4::pop_up_file_menu() {
    m_menus->menue_k2->popup(QCursor::pos());
}

void Form4::set_hover_timer(bool on) {
    if (!on)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

void Form4::set_checked(const QString& item_name, bool checked) {
    if (QAction* item = m_menus->item(item_name))
        item->setChecked(checked);
}

void Form4::show_drive(const QString& drive) {
    for (int index = 0; index < Drive1->count(); ++index)
        if (Drive1->itemText(index).startsWith(drive, Qt::CaseInsensitive)) {
            Drive1->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, so the change handler is called directly.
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
    // The archive open_target was given, which need not be the pane's selected item.
    zr::unpack_archive(*m_archive, m_state.navigate_target);
}

void Form4::open_editor(const QString& name, const QString& folder) {
    auto* editor = new Form58(m_services.fs, m_services.desktop);
    editor->setWindowTitle(FileOpening::editor_caption(name));
    editor->load_file(name);
    editor->Pfad->setText(folder);
    // The new editor starts with a change count of "0".
    editor->Changes->setText(QStringLiteral("0"));
    connect(editor, &Form58::help_requested, this, &Form4::show_help_topics);
    connect(editor, &Form58::about_requested, this, &Form4::about_requested);
    editor->show();
}

// --- layout ---------------------------------------------------------------------------------

void Form4::set_panel_widths(int additional, int additional2) {
    m_additional_width = additional;
    m_additional2_width = additional2;
    // The widths are stored in twips; Additional2 gets only its new width, in pixels, at once.
    Additional2->resize(pixels(additional2), Additional2->height());
    layout_main_window();
}

bool Form4::settle_copies_before_leaving() {
    // With no copy jobs the window may close at once.
    return !m_copy->jobs || m_copy->jobs->settle_before_leaving();
}

void Form4::closeEvent(QCloseEvent* event) {
    // The close is always refused here; the datei_beenden command decides whether and how the
    // program ends.
    event->ignore();
    run_command(QStringLiteral("datei_beenden"));
}

void Form4::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Restarting the single-shot timer on each resize runs one layout after the resize events that
    // arrive together.
    Timer4.start();
}

void Form4::layout_main_window() {
    MainWindowLayoutInput in;
    in.minimised = isMinimized();
    in.inner_width = width() * twips_per_pixel;
    in.inner_height = height() * twips_per_pixel;
    in.additional_width = m_additional_width;
    in.additional_visible = !Additional->isHidden();
    in.toolbar_visible = !Sym1->isHidden();
    in.address_row_visible = !Sym3->isHidden();
    in.status_bar_visible = !Statusbar1->isHidden();
    in.status_bar_ticked = m_menus->symbolleisten_statusleiste->isChecked();
    const std::optional<MainWindowLayout> out = zr::layout_main_window(in);
    // A layout result of nullopt leaves every widget where it is.
    if (!out)
        return;
    // The layout may adjust the panel width, and the adjusted value is kept for the next layout
    // and the next splitter drag.
    m_additional_width = out->additional_width;
    Sym2->setGeometry(in_pixels(out->Sym2));
    Sym1->setGeometry(in_pixels(out->Sym1));
    Sym3->setGeometry(in_pixels(out->Sym3));
    Statusbar1->setGeometry(in_pixels(out->Statusbar1));
    Additional->setGeometry(in_pixels(out->Additional));
    Additional_b->setGeometry(in_pixels(out->Additional_b));
    for (int pane = 0; pane < 2; ++pane) {
        Label12[at(pane)]->resize(pixels(out->caption_width[at(pane)]),
                                  pixels(main_window_size::caption_height));
        const QSize list = out->list_size[at(pane)];
        ListView1[at(pane)]->resize(pixels(list.width()), pixels(list.height()));
    }
    Text1->resize(pixels(out->address_line_width), Text1->height());
    Picture2->setVisible(out->Picture2_visible);
    Image3->setGeometry(in_pixels(out->Image3));
    Image3->setVisible(out->splitter_visible);
}

bool Form4::splitter_event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // A button release sets the caption from splitter_released_caption and still passes the
        // event on.
        setWindowTitle(splitter_released_caption());
        return false;
    }
    if (event->type() != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;
    // Only moves with the left button held are handled. The position is relative to the splitter,
    // and every value is given in twips.
    SplitterMove move;
    move.additional_width = m_additional_width;
    move.splitter_left = Image3->x() * twips_per_pixel;
    move.list_width = ListView1[1]->width() * twips_per_pixel;
    move.inner_width = width() * twips_per_pixel;
    move.screen_width = m_services.desktop.screen_size().width() * twips_per_pixel;
    move.x = mouse->position().toPoint().x() * twips_per_pixel;
    move.y = mouse->position().toPoint().y() * twips_per_pixel;
    const SplitterDragResult result = drag_splitter(move, m_state);
    if (result.caption)
        setWindowTitle(*result.caption);
    if (result.additional_width) {
        m_additional_width = *result.additional_width;
        layout_main_window();
    }
    // A handled move is consumed, so the splitter widget itself never sees it.
    return true;
}

} // namespace zr
