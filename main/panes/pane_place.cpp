#include "pane_place.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace zr {

namespace {

using RowsByName = std::unordered_map<std::u16string_view, int>;

std::u16string_view view_of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())};
}

// The rows by their texts; the views point into items. A later row wins a text twice listed.
RowsByName rows_by_name(const QList<PaneItem>& items) {
    RowsByName rows;
    rows.reserve(std::size_t(items.size()));
    for (int row = 0; row < items.size(); ++row)
        rows[view_of(items[row].text)] = row;
    return rows;
}

// The first of the old items from the row on that is still listed; else the last row.
int row_still_listed(const QList<PaneItem>& old_items, int old_row, const RowsByName& rows,
                     qsizetype row_count) {
    for (qsizetype row = old_row; row < old_items.size(); ++row) {
        const auto found = rows.find(view_of(old_items[row].text));
        if (found != rows.end())
            return found->second;
    }
    return static_cast<int>(row_count) - 1;
}

// The name of the child of folder on the way to inner, when inner lies below folder.
std::optional<QString> child_on_the_way(const QString& folder, const QString& inner) {
    if (folder.isEmpty() || inner.size() <= folder.size() ||
        !inner.startsWith(folder, Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype end = inner.indexOf(u'\\', folder.size());
    return inner.mid(folder.size(), end < 0 ? -1 : end - folder.size());
}

bool is_valid_row(const std::optional<int>& row, const QList<PaneItem>& items) {
    return row && *row >= 0 && *row < items.size();
}

} // namespace

PanePlaceAfter place_after_listing(const PanePlace& before, const QString& folder,
                                   const QList<PaneItem>& items) {
    if (items.isEmpty())
        return {};
    if (folder.compare(before.folder, Qt::CaseInsensitive) == 0) {
        PanePlaceAfter after{0, true};
        if (is_valid_row(before.current_row, before.items))
            after.current_row = row_still_listed(before.items, *before.current_row,
                                                 rows_by_name(items), items.size());
        return after;
    }
    if (const std::optional<QString> child = child_on_the_way(folder, before.folder)) {
        const auto found = std::find_if(items.rbegin(), items.rend(),
                                        [&](const PaneItem& item) { return item.text == *child; });
        return {found == items.rend() ? 0 : int(items.rend() - found) - 1, false};
    }
    return {};
}

} // namespace zr
