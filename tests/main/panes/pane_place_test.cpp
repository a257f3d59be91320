#include "main/panes/pane_place.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

QList<PaneItem> items_named(const QStringList& names) {
    QList<PaneItem> items;
    for (const QString& name : names)
        items.append({name, {}, {}, {}, QStringLiteral("Datei")});
    return items;
}

struct PlaceCase {
    const char* what;
    QString old_folder;
    QStringList old_names;
    std::optional<int> old_current;
    std::optional<int> old_top;
    QString new_folder;
    QStringList new_names;
    int current;
    std::optional<int> top;
};

} // namespace

TEST(PanePlace, TheCurrentEntryAfterAListing) {
    const QStringList before{"..", "Sub", "a", "b", "c", "d"};
    const PlaceCase cases[] = {
        {"a refill keeps the entry",
         "C:\\D\\",
         before,
         3,
         2,
         "C:\\D\\",
         {"..", "Sub", "a", "b", "c", "d", "e"},
         3,
         2},
        {"a new entry above moves it down",
         "C:\\D\\",
         before,
         3,
         0,
         "C:\\D\\",
         {"..", "Neu", "Sub", "a", "b", "c", "d"},
         4,
         0},
        {"a deleted entry gives way to the next",
         "C:\\D\\",
         before,
         3,
         0,
         "C:\\D\\",
         {"..", "Sub", "a", "c", "d"},
         3,
         0},
        {"several deleted take the next left",
         "C:\\D\\",
         before,
         2,
         0,
         "C:\\D\\",
         {"..", "Sub", "d"},
         2,
         0},
        {"the last deleted takes the new last",
         "C:\\D\\",
         before,
         5,
         0,
         "C:\\D\\",
         {"..", "Sub", "a", "b", "c"},
         4,
         0},
        {"the same folder in other case", "C:\\D\\", before, 1, std::nullopt, "c:\\d\\", before, 1,
         std::nullopt},
        {"a list without current starts at the top", "C:\\D\\", before, std::nullopt, std::nullopt,
         "C:\\D\\", before, 0, std::nullopt},
        {"another folder starts at the first entry",
         "C:\\D\\",
         before,
         4,
         2,
         "C:\\E\\",
         {"..", "x"},
         0,
         std::nullopt},
        {"one up selects the folder left",
         "C:\\D\\Sub\\",
         {"..", "f"},
         1,
         0,
         "C:\\D\\",
         before,
         1,
         std::nullopt},
        {"two up selects the folder on the way",
         "C:\\D\\Sub\\Tief\\",
         {".."},
         0,
         0,
         "C:\\",
         {"A", "D", "Z"},
         1,
         std::nullopt},
        {"a folder left that went starts at the top",
         "C:\\D\\Weg\\",
         {".."},
         0,
         0,
         "C:\\D\\",
         before,
         0,
         std::nullopt},
        {"a name that only begins the same is not a parent",
         "C:\\Daten2\\",
         {".."},
         0,
         0,
         "C:\\D\\",
         before,
         0,
         std::nullopt},
    };
    for (const PlaceCase& c : cases) {
        const PanePlace place{c.old_folder, items_named(c.old_names), c.old_current, c.old_top};
        const PanePlaceAfter after =
            place_after_listing(place, c.new_folder, items_named(c.new_names));
        EXPECT_EQ(after.current_row, c.current) << c.what;
        EXPECT_EQ(after.top_row, c.top) << c.what;
    }
}

} // namespace zr
