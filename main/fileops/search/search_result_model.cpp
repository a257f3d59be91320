/*
 * Holds the file search results as a flat table model: rows are only appended in batches or
 * cleared all at once, and each row gives path, size, a fixed type text and date, with one shared
 * icon in the first column.
 */
#include "search_result_model.h"

namespace zr {

// An empty batch returns early, because beginInsertRows needs last ≥ first. With 3 rows held and 2
// appended, the insert covers rows 3 to 4.
void SearchResultModel::append_rows(QList<SearchRow> rows) {
    if (rows.isEmpty())
        return;
    const auto first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    // Into an empty list, the batch is moved in whole instead of appended.
    if (m_rows.isEmpty())
        m_rows = std::move(rows);
    else
        m_rows.append(std::move(rows));
    endInsertRows();
}

void SearchResultModel::clear() {
    // A reset tells views that every earlier row is gone.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invalid root index has rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    // Rows outside the list give an empty value instead of going past its end.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const SearchRow& row = m_rows.at(index.row());
    if (role == Qt::DecorationRole && index.column() == 0)
        return m_picture;
    // Sizes are right-aligned in the cells, matching the alignment of their header.
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return row.path;
    case 1:
        return row.size;
    case 2:
        return QStringLiteral("Datei");
    default:
        // Column 3 and any higher column show the modification date.
        return row.modified;
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && section == 1)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return QStringLiteral("Name");
    case 1:
        return QString::fromUtf8("Größe");
    case 2:
        return QStringLiteral("Typ");
    default:
        return QString::fromUtf8("Zuletzt geändert");
    }
}

} // namespace zr
