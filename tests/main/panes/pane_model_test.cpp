#include "main/panes/pane_model.h"

#include <QItemSelectionModel>
#include <gtest/gtest.h>

namespace zr {

namespace {

QStringList texts(const PaneModel& model) {
    QStringList result;
    for (const PaneItem& item : model.items())
        result << item.text;
    return result;
}

QList<PaneItem> listing() {
    return {{"..", {}, " Ordner", "01.01.2000 10:00", "Ordner"},
            {"b", "1.000.000", "Textdatei", "24.12.2000 18:30", "txt"},
            {"a", "999", "unbekannt", "01.02.1999 08:00", "Datei"},
            {"C", "1.000", "textdatei", "01.01.2001 00:00", "txt"}};
}

} // namespace

TEST(PaneModelSorting, SortsByTheDisplayedTextOfTheColumnWithoutRegardToCase) {
    PaneModel model;
    model.set_items(listing());
    EXPECT_EQ(texts(model), (QStringList{"..", "b", "a", "C"}));

    model.set_sort(true, 1); // the size texts: "" < "1.000" < "1.000.000" < "999"
    EXPECT_EQ(texts(model), (QStringList{"..", "C", "b", "a"}));
    // " Ordner" first; "Textdatei" and "textdatei" are equal, so C stays before b.
    model.set_sort(true, 2);
    EXPECT_EQ(texts(model), (QStringList{"..", "C", "b", "a"}));
    model.set_sort(true, 3); // day first, as the text reads
    EXPECT_EQ(texts(model), (QStringList{"..", "C", "a", "b"}));

    // A new listing keeps the order while the flag is set, and its own order once it is clear.
    model.set_items(listing());
    EXPECT_EQ(texts(model), (QStringList{"..", "C", "a", "b"}));
    model.set_sort(false, 0);
    model.set_items(listing());
    EXPECT_EQ(texts(model), (QStringList{"..", "b", "a", "C"}));
}

} // namespace zr

namespace zr {

TEST(PaneModelSorting, TheSelectionAndTheCurrentItemStayWithTheirItems) {
    PaneModel model;
    model.set_items(listing());
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect); // "b"
    selection.select(model.index(2, 0), QItemSelectionModel::Select);                  // "a"
    model.set_sort(true, 1); // "..", "C", "b", "a"
    EXPECT_EQ(model.text(selection.currentIndex().row()), "b");
    QStringList selected;
    for (const QModelIndex& index : selection.selectedIndexes())
        selected << model.text(index.row());
    selected.sort();
    EXPECT_EQ(selected, (QStringList{"a", "b"}));
}

} // namespace zr
