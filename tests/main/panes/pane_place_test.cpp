/*
 * Checks place_after_listing, which picks the current row after a pane is listed again and says
 * whether the scroll position is kept. It takes the old folder, its items and current row, and the
 * new folder and its items. In the same folder, compared without regard to case, the old entry is
 * found by name, or the next surviving entry takes its place. In another folder the list starts at
 * row 0 and scrolling is reset. The exception is when the new folder is an ancestor of the old
 * one: then the entry on the way down is chosen.
 */
#include "main/panes/pane_place.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// Only the name counts for placing, so size, type and date stay empty and every item is a "Datei".
QList<PaneItem> items_named(const QStringList& names) {
    QList<PaneItem> items;
    for (const QString& name : names)
        items.append({name, {}, {}, {}, QStringLiteral("Datei")});
    return items;
}

// old_current is nullopt when the old list had no current entry. current and keeps_scroll_position
// are the expected results.
struct PlaceCase {
    const char* what;
    QString old_folder;
    QStringList old_names;
    std::optional<int> old_current;
    QString new_folder;
    QStringList new_names;
    int current;
    bool keeps_scroll_position;
};

} // namespace

TEST(PanePlace, TheCurrentEntryAfterAListing) {
    const QStringList before{"..", "Sub", "a", "b", "c", "d"};
    const QString d = "C:\\D\\";
    // clang-format off
    const PlaceCase cases[] = {
        {"a refill keeps the entry", d, before, 3, d, {"..", "Sub", "a", "b", "c", "d", "e"}, 3, true},
        {"a new entry above moves it down", d, before, 3, d, {"..", "Neu", "Sub", "a", "b", "c", "d"}, 4, true},
        {"a deleted entry gives way to the next", d, before, 3, d, {"..", "Sub", "a", "c", "d"}, 3, true},
        {"several deleted take the next left", d, before, 2, d, {"..", "Sub", "d"}, 2, true},
        {"the last deleted takes the new last", d, before, 5, d, {"..", "Sub", "a", "b", "c"}, 4, true},
        {"the same folder in other case", d, before, 1, "c:\\d\\", before, 1, true},
        {"a list without current starts at the top", d, before, std::nullopt, d, before, 0, true},
        {"another folder starts at the first entry", d, before, 4, "C:\\E\\", {"..", "x"}, 0, false},
        {"one up selects the folder left", "C:\\D\\Sub\\", {"..", "f"}, 1, d, before, 1, false},
        {"two up selects the folder on the way", "C:\\D\\Sub\\Tief\\", {".."}, 0, "C:\\", {"A", "D", "Z"}, 1, false},
        {"a folder left that went starts at the top", "C:\\D\\Weg\\", {".."}, 0, d, before, 0, false},
        {"a name that only begins the same is no parent", "C:\\Daten2\\", {".."}, 0, d, before, 0, false},
    };
    // clang-format on
    for (const PlaceCase& c : cases) {
        const PanePlace place{c.old_folder, items_named(c.old_names), c.old_current};
        const PanePlaceAfter after =
            place_after_listing(place, c.new_folder, items_named(c.new_names));
        // c.what names the failing row, since all the rows run inside one test.
        EXPECT_EQ(after.current_row, c.current) << c.what;
        EXPECT_EQ(after.keeps_scroll_position, c.keeps_scroll_position) << c.what;
    }
}

} // namespace zr
