/*
 * Holds one pane's items as a flat four-column table for Qt views and, while the sorted flag is
 * set, keeps them ordered by one column's text compared without case. set_items and clear replace
 * all items inside a model reset, ordering them first when the flag is set. set_sort reorders the
 * items in place and moves persistent indexes along with them. append_item and set_text change
 * single rows without reordering. An edit of the name column only raises rename_requested, so the
 * item changes when the owner calls set_text.
 */
#include "pane_model.h"

#include <algorithm>
#include <numeric>

namespace zr {

namespace {

// Column 1 gives the size, 2 the type and 3 the modified text; 0 and every other number give the
// name, so a sort key outside 1..3 sorts by name.
const QString& column_text(const PaneItem& item, int column) {
    switch (column) {
    case 1:
        return item.size;
    case 2:
        return item.type;
    case 3:
        return item.modified;
    default:
        return item.text;
    }
}

} // namespace

void PaneModel::clear() {
    set_items({});
}

void PaneModel::set_items(QList<PaneItem> items) {
    beginResetModel();
    m_items = std::move(items);
    // Ordering inside the reset means no view ever sees the items in the order they were given in.
    if (m_sorted)
        order_items();
    endResetModel();
}

void PaneModel::set_sort(bool sorted, int key) {
    m_sorted = sorted;
    m_sort_key = key;
    if (!sorted)
        return;
    // A new order, not new items: the selection and the current item stay with their items.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QList<int> old_rows = order_items();
    // Inverts the old row of each new row into the new row of each old row. Example: old_rows {2,
    // 0, 1} gives new_row_of {1, 2, 0}, so an index that stood on row 2 moves to row 0.
    QList<int> new_row_of(old_rows.size());
    for (int row = 0; row < old_rows.size(); ++row)
        new_row_of[old_rows[row]] = row;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after << this->index(new_row_of.value(index.row()), index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QList<int> PaneModel::order_items() {
    const int key = m_sort_key;
    QList<int> old_rows(m_items.size());
    std::iota(old_rows.begin(), old_rows.end(), 0);
    // Stable, so items whose sort column text is equal, ignoring case, keep the order they had
    // before.
    std::stable_sort(old_rows.begin(), old_rows.end(), [this, key](int a, int b) {
        return column_text(m_items[a], key)
                   .compare(column_text(m_items[b], key), Qt::CaseInsensitive) < 0;
    });
    QList<PaneItem> ordered;
    ordered.reserve(m_items.size());
    for (const int row : old_rows)
        ordered.append(std::move(m_items[row]));
    m_items = std::move(ordered);
    return old_rows;
}

void PaneModel::set_text(int row, const QString& text) {
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row].text = text;
    // Only the name cell changes; a sorted model is not reordered here, so the item keeps its row.
    emit dataChanged(index(row, 0), index(row, 0));
}

void PaneModel::append_item(const PaneItem& item) {
    const int row = static_cast<int>(m_items.size());
    // Always at the end, even while the sorted flag is set.
    beginInsertRows({}, row, row);
    m_items.append(item);
    endInsertRows();
}

Qt::ItemFlags PaneModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return result;
    result |= Qt::ItemIsDragEnabled;
    if (m_editing_allowed && index.column() == 0)
        result |= Qt::ItemIsEditable;
    return result;
}

bool PaneModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0)
        return false;
    emit rename_requested(index.row(), value.toString());
    // False because the model still holds the old text; the rename takes effect only through
    // set_text.
    return false;
}

int PaneModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int PaneModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant PaneModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const PaneItem& item = m_items[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return column_text(item, index.column());
    case image_key_role:
        return index.column() == 0 ? QVariant(item.image_key) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant PaneModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QString headers[] = {QStringLiteral("Name"), QString::fromUtf8("Größe"),
                                      QStringLiteral("Typ"), QString::fromUtf8("Geändert")};
    // Sections outside 0..3 have no header text.
    return section >= 0 && section < 4 ? QVariant(headers[section]) : QVariant();
}

} // namespace zr
