#pragma once

#include <QWidget>

#include <functional>

#include <optional>

class QAbstractItemView;
class QAbstractItemModel;
class QItemSelectionModel;
class QListView;
class QStackedLayout;
class QTreeView;

namespace zr {

// One file list of the main window: the items as a list (view 2) or with columns (view 3),
// both views over one model and one selection. It reports focus, keys (as the system's key
// codes), clicks and mouse moves for the pane behaviour to act on.
class PaneList final : public QWidget {
    Q_OBJECT
public:
    PaneList(QAbstractItemModel& model, int index, QWidget* parent = nullptr);

    QListView* list_view() const { return m_list; }
    QTreeView* details_view() const { return m_details; }
    QAbstractItemView* current_view() const;
    QItemSelectionModel* selection() const { return m_selection; }

    void show_view_mode(int mode);
    QList<int> selected_rows() const;
    std::optional<int> selected_row() const;
    void select_all(bool selected);
    void invert_selection();
    void make_selected_item(int row);
    // The focused item, which the keys move from.
    std::optional<int> current_row() const;
    // How far the current view is scrolled.
    QPoint scroll_position() const;
    // Makes the row the only selected item and the focused one; scrolls to the position when
    // given, and shows the row in any case.
    void show_place(int row, std::optional<QPoint> scroll_position);
    // After the program changed the selection: a current item that is no longer selected gives
    // way to the first selected one, which the keys then move from.
    void follow_selection();
    // The row under a point of the current view's viewport.
    std::optional<int> row_at(const QPoint& viewport_point) const;
    // The pixel offset of the current view's viewport within this widget.
    QPoint viewport_offset() const;
    // Starts editing the name of the row.
    void edit_name(int row);
    // Decides whether a drag coming from source may be dropped here.
    void set_drop_filter(std::function<bool(const QObject* source)> accepts);
    // Whether the drag or drop event's source is one of this list's views.
    bool is_source_of(const QObject* source) const;

signals:
    void focus_gained();
    void focus_lost();
    void key_pressed(int code);
    void key_released(int code);
    void clicked();
    void double_clicked();
    void mouse_moved(QPoint viewport_point);
    void mouse_released(int button, QPoint viewport_point);
    void column_clicked(int column);
    // A drag this list accepts moved over it, or was dropped, at a point of the viewport.
    void drag_moved(QPoint viewport_point);
    void dropped(QPoint viewport_point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_up_view(QAbstractItemView& view);
    template <typename View> void report_from(View& view);
    bool key_event(QEvent* event);
    bool drag_event(QEvent* event);
    // Lays out the rest of a list that is laid out in batches.
    void finish_layout();

    QAbstractItemModel& m_model;
    QStackedLayout* m_stack;
    QListView* m_list;
    QTreeView* m_details;
    QItemSelectionModel* m_selection;
    std::function<bool(const QObject* source)> m_accepts_drop;
    bool m_list_laid_out = false;
};

} // namespace zr
