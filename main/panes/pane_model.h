#pragma once

#include "main/panes/pane_item.h"

#include <QAbstractTableModel>
#include <QList>

namespace zr {

// The items of one file pane with the columns "Name", "Größe", "Typ" and "Geändert", its
// view mode and its sort order. While the sorted flag is set, the items stay ordered by the
// displayed text of the sort column, compared without regard to case; while it is clear, they
// keep the order they were given in.
class PaneModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The item's image key, for the view to pick its picture.
    static constexpr int image_key_role = Qt::UserRole + 1;
    static constexpr int list_view = 2;
    static constexpr int details_view = 3;

    using QAbstractTableModel::QAbstractTableModel;

    void clear();
    void set_items(QList<PaneItem> items);
    const QList<PaneItem>& items() const { return m_items; }
    const QString& text(int row) const { return m_items.at(row).text; }

    bool sorted() const { return m_sorted; }
    int sort_key() const { return m_sort_key; }
    // Sets the flag and key; a set flag orders the items at once.
    void set_sort(bool sorted, int key);

    int view_mode() const { return m_view_mode; }
    void set_view_mode(int mode) { m_view_mode = mode; }

    // Items may be dragged, and their name edited while editing is allowed; an edited name
    // is only asked for (rename_requested), the item changes through set_text.
    void set_editing_allowed(bool allowed) { m_editing_allowed = allowed; }
    void set_text(int row, const QString& text);
    // Adds an item at the end, as a new folder does.
    void append_item(const PaneItem& item);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void rename_requested(int row, const QString& new_text);

private:
    // Orders the items by the sort column; the old row of each new row.
    QList<int> order_items();

    QList<PaneItem> m_items;
    bool m_sorted = false;
    int m_sort_key = 0;
    int m_view_mode = list_view;
    bool m_editing_allowed = false;
};

} // namespace zr
