/*
 * Builds one pane widget that stacks a list view and a details view over the same model and one
 * shared selection model, showing one at a time. Both views get the same setup and this widget as
 * event filter on the view and its viewport. The filter reacts only for the visible view, turning
 * focus, keys (as system key codes), mouse moves and drags into signals, while ReportingView adds
 * release and double-click signals after the view's own handling. The list view lays out in
 * batches; finish_layout forces a full pass before keyboard moves or jumps, and a model reset
 * marks the layout unfinished again.
 */
#include "pane_list.h"

#include "main/panes/main_window_layout.h"

#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTreeView>

#include <functional>

namespace zr {

namespace {

// The column widths in twips: name, size, type, date.
constexpr int column_twips[] = {3704, 1587, 2540, 2540};

// The system's code of a key, 0 for keys the panes never look at.
int system_key_code(const QKeyEvent& event) {
    // Qt's F1 to F12 are consecutive, so F5 (Key_F1 + 4) gives 116, matching key_code::f5.
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    // Keypad digits skip this and fall to the switch's default, giving 0.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(event.modifiers() & Qt::KeypadModifier))
        return 48 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Plus:
        // Only the keypad's plus and minus get a code; the main keyboard's + and - give 0 and are
        // left to the view.
        return event.modifiers() & Qt::KeypadModifier ? 107 : 0;
    case Qt::Key_Minus:
        return event.modifiers() & Qt::KeypadModifier ? 109 : 0;
    default:
        return 0;
    }
}

// Keys whose action replaces the view's own handling.
bool is_command_key(int code) {
    // 112 to 119 are F1 to F8; F9 to F12 get codes 120 to 123 but are not command keys, so the
    // view still handles them.
    return code == 8 || code == 13 || code == 46 || code == 107 || code == 109 ||
           (code >= 112 && code <= 119);
}

// Left, right and middle map to 1, 2 and 4; any other button gives 0.
int system_button(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// A plain key that moves the current item; with Ctrl or Shift it moves without selecting.
bool moves_current_item(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // Left and Right count too, since the wrapping list view moves between columns with them.
    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

// A view that reports button releases and double-clicks after handling them itself, so that
// whoever listens sees the selection they made.
template <typename View> class ReportingView final : public View {
public:
    std::function<void(QMouseEvent*)> released;
    std::function<void()> double_clicked;

    explicit ReportingView(QWidget* parent) : View(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        View::keyPressEvent(event);
        // The item a key lands on is selected, also when it was the current one already, as
        // after a click on empty space.
        if (!moves_current_item(*event))
            return;
        // Read after the base handling, so this is the item the key moved to.
        const QModelIndex current = this->currentIndex();
        if (current.isValid() && !this->selectionModel()->isSelected(current))
            this->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    }
    // A hidden details view would lay out every row to find the new current one's place; it
    // does so once it is shown.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        // While hidden, only the generic item-view handling runs, skipping the concrete view's own
        // work for the new current item.
        if (this->isVisible())
            View::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        View::mouseReleaseEvent(event);
        // Both callbacks are assigned by report_from in the constructor, before the view can
        // receive any event.
        released(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        View::mouseDoubleClickEvent(event);
        double_clicked();
    }
};

} // namespace

// The selection model is parented to this widget and shared by both views, so switching views
// keeps the selection.
PaneList::PaneList(QAbstractItemModel& model, int index, QWidget* parent)
    : QWidget(parent), m_model(model), m_stack(new QStackedLayout(this)),
      m_list(new ReportingView<QListView>(this)), m_details(new ReportingView<QTreeView>(this)),
      m_selection(new QItemSelectionModel(&model, this)) {
    setObjectName(QStringLiteral("ListView1"));
    setProperty("index", index);
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::TopToBottom);
    // Top-to-bottom flow with wrapping fills columns and scrolls sideways.
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    // Batched layout places items in chunks while events run; finish_layout switches to a single
    // pass when every place is needed.
    m_list->setLayoutMode(QListView::Batched);
    m_details->setRootIsDecorated(false);
    m_details->setUniformRowHeights(true);
    m_details->setAllColumnsShowFocus(true);
    m_details->setItemsExpandable(false);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_list), static_cast<QAbstractItemView*>(m_details)})
        set_up_view(*view);
    // m_list and m_details were created as ReportingView, so the casts reach their callback
    // members.
    report_from(static_cast<ReportingView<QListView>&>(*m_list));
    report_from(static_cast<ReportingView<QTreeView>&>(*m_details));
    m_details->header()->setSectionsClickable(true);
    m_details->header()->setSortIndicatorShown(false);
    // Each of the four column widths is converted from twips to pixels, e.g. 3704 twips for the
    // name column.
    for (int column = 0; column < 4; ++column)
        m_details->header()->resizeSection(column, pixels(column_twips[column]));
    connect(m_details->header(), &QHeaderView::sectionClicked, this, &PaneList::column_clicked);
    // A long folder shows at once and is laid out in batches while events run.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_list_laid_out = false; });
    // The list is added first and so shows at start, matching the focus proxy set below.
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_details);
    setFocusProxy(m_list);
}

void PaneList::set_up_view(QAbstractItemView& view) {
    view.setModel(&m_model);
    view.setSelectionModel(m_selection);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setDragEnabled(true);
    view.setDragDropMode(QAbstractItemView::DragDrop);
    view.setDefaultDropAction(Qt::CopyAction);
    view.viewport()->setAcceptDrops(true);
    view.setMouseTracking(true);
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
}

QAbstractItemView* PaneList::current_view() const {
    return m_stack->currentWidget() == m_details ? static_cast<QAbstractItemView*>(m_details)
                                                 : m_list;
}

void PaneList::show_view_mode(int mode) {
    // Checked before switching, since hiding the old view takes its focus away.
    const bool had_focus = current_view()->hasFocus();
    // Mode 3 shows the details view; any other value shows the list.
    QAbstractItemView* view = mode == 3 ? static_cast<QAbstractItemView*>(m_details) : m_list;
    m_stack->setCurrentWidget(view);
    // The proxy follows so that focus given to this widget reaches the visible view.
    setFocusProxy(view);
    if (had_focus)
        view->setFocus();
}

QList<int> PaneList::selected_rows() const {
    QList<int> rows;
    // Ranges can share rows, so sort and unique give each row once, ascending: ranges 5..6 and
    // 2..5 give 2, 3, 4, 5, 6.
    for (const QItemSelectionRange& range : m_selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows << row;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::optional<int> PaneList::selected_row() const {
    // The current row wins only while selected; otherwise the lowest top of all ranges: current
    // row 7 unselected with ranges 4..5 and 2..2 gives 2.
    const QModelIndex current = m_selection->currentIndex();
    if (current.isValid() && m_selection->isRowSelected(current.row()))
        return current.row();
    const QItemSelection selection = m_selection->selection();
    if (selection.isEmpty())
        return std::nullopt;
    int first = selection.first().top();
    for (const QItemSelectionRange& range : selection)
        first = std::min(first, range.top());
    return first;
}

void PaneList::select_all(bool selected) {
    const int rows = m_model.rowCount();
    // Deselecting and an empty model both just clear, so index(rows - 1, 0) is never built with
    // rows 0.
    if (!selected || rows == 0) {
        m_selection->clearSelection();
        return;
    }
    m_selection->select(QItemSelection(m_model.index(0, 0), m_model.index(rows - 1, 0)),
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PaneList::invert_selection() {
    const int rows = m_model.rowCount();
    if (rows == 0)
        return;
    // Toggle with Rows flips each row: selected rows end up unselected and the rest selected.
    m_selection->select(QItemSelection(m_model.index(0, 0), m_model.index(rows - 1, 0)),
                        QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void PaneList::make_selected_item(int row) {
    const QModelIndex index = m_model.index(row, 0);
    // Select, not ClearAndSelect, adds the row to what is already selected.
    m_selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    current_view()->scrollTo(index);
}

std::optional<int> PaneList::current_row() const {
    const QModelIndex current = m_selection->currentIndex();
    return current.isValid() ? std::optional<int>(current.row()) : std::nullopt;
}

QPoint PaneList::scroll_position() const {
    const QAbstractItemView* view = current_view();
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
}

void PaneList::show_place(int row, std::optional<QPoint> scroll_position) {
    const QModelIndex index = m_model.index(row, 0);
    if (!index.isValid())
        return;
    m_selection->setCurrentIndex(index,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QAbstractItemView* view = current_view();
    // A place beyond the first batch needs the whole layout now.
    if (row > 0 || scroll_position)
        finish_layout();
    if (scroll_position) {
        // The remembered scroll is applied first; scrollTo then moves only if the row is still out
        // of view.
        view->horizontalScrollBar()->setValue(scroll_position->x());
        view->verticalScrollBar()->setValue(scroll_position->y());
    }
    view->scrollTo(index);
}

void PaneList::finish_layout() {
    // Only the list view lays out in batches, and only once per model reset.
    if (m_list_laid_out || current_view() != m_list)
        return;
    // Batched mode is restored afterwards so the next reset again shows quickly.
    m_list->setLayoutMode(QListView::SinglePass);
    m_list->doItemsLayout();
    m_list->setLayoutMode(QListView::Batched);
    m_list_laid_out = true;
}

void PaneList::follow_selection() {
    const std::optional<int> current = current_row();
    if (current && m_selection->isRowSelected(*current))
        return;
    if (const std::optional<int> first = selected_row()) {
        const QModelIndex index = m_model.index(*first, 0);
        // NoUpdate moves the focused item without changing which rows are selected.
        m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        current_view()->scrollTo(index);
    }
}

std::optional<int> PaneList::row_at(const QPoint& viewport_point) const {
    const QModelIndex index = current_view()->indexAt(viewport_point);
    if (!index.isValid())
        return std::nullopt;
    return index.row();
}

QPoint PaneList::viewport_offset() const {
    // The viewport's top-left within this widget, e.g. below the header in the details view.
    return current_view()->viewport()->mapTo(this, QPoint(0, 0));
}

// Focus and mouse-move events are never consumed; events from the hidden view only pass through.
bool PaneList::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == current_view())
            emit focus_gained();
        return false;
    case QEvent::FocusOut:
        if (watched == current_view())
            emit focus_lost();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Keys go to key_event only when they come from the visible view itself, not its viewport.
        return watched == current_view() && key_event(event);
    case QEvent::MouseMove:
        if (watched == current_view()->viewport())
            emit mouse_moved(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Drag events only count on the visible view's viewport, where the drop position lies.
        return watched == current_view()->viewport() && drag_event(event);
    default:
        return false;
    }
}

bool PaneList::key_event(QEvent* event) {
    // Keys that an open name editor passes on (Enter commits it) are not the pane's.
    if (QApplication::focusWidget() != current_view())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = system_key_code(*key);
    // Keys move by where the items stand, so none may still wait for its place.
    if (event->type() == QEvent::KeyPress)
        finish_layout();
    // The pane keys win over the window's shortcuts while a list has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting ShortcutOverride makes Qt deliver the key to the view as a key press instead
        // of firing a window shortcut; any Ctrl combination counts.
        if (is_command_key(code) || (key->modifiers() & Qt::ControlModifier))
            event->accept();
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        // Auto-repeat releases are skipped, so a held key reports one release.
        if (code != 0 && !key->isAutoRepeat())
            emit key_released(code);
        return false;
    }
    // Modifier keys are emitted too; pane_key_down tracks Shift, Ctrl and Alt from these presses.
    if (code != 0)
        emit key_pressed(code);
    // Ctrl+A and Ctrl+R are the panes' own; the view must not select on its own as well.
    return is_command_key(code) || (key->modifiers() & Qt::ControlModifier &&
                                    (key->key() == Qt::Key_A || key->key() == Qt::Key_R));
}

void PaneList::edit_name(int row) {
    const QModelIndex index = m_model.index(row, 0);
    // The explicit edit call opens the editor even though set_up_view turned edit triggers off.
    current_view()->setCurrentIndex(index);
    current_view()->edit(index);
}

void PaneList::set_drop_filter(std::function<bool(const QObject* source)> accepts) {
    m_accepts_drop = std::move(accepts);
}

bool PaneList::is_source_of(const QObject* source) const {
    // A null source is never this list's.
    return source && (source == m_list || source == m_details);
}

// Drops are the window's business; the views never act on them themselves.
bool PaneList::drag_event(QEvent* event) {
    // DragEnter, DragMove and Drop all arrive as QDropEvent.
    auto* drop = static_cast<QDropEvent*>(event);
    // Without a filter, or when it refuses, the event is ignored yet still consumed, so the view
    // never handles a drop itself.
    if (!m_accepts_drop || !m_accepts_drop(drop->source())) {
        drop->ignore();
        return true;
    }
    // Every accepted drag is offered as a copy, whatever action the source proposed.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    const QPoint point = drop->position().toPoint();
    if (event->type() == QEvent::Drop)
        emit dropped(point);
    else
        emit drag_moved(point);
    return true;
}

template <typename View> void PaneList::report_from(View& view) {
    view.released = [this](QMouseEvent* event) {
        // mouse_released goes out for every button, clicked only for the left one.
        emit mouse_released(system_button(event->button()), event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            emit clicked();
    };
    view.double_clicked = [this] { emit double_clicked(); };
}

} // namespace zr
