#pragma once

#include "main/fileops/search/file_search.h"

#include "common/icon_set.h"

#include <QAbstractTableModel>

namespace zr {

// The rows of the search's result list with the columns "Name", "Größe", "Typ" and
// "Zuletzt geändert"; every row shows the picture "Datei" and the type "Datei".
class SearchResultModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void append_rows(QList<SearchRow> rows);
    void clear();
    const SearchRow& row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<SearchRow> m_rows;
    QIcon m_picture = IconSet().icon(QStringLiteral("Datei"));
};

} // namespace zr
