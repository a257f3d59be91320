/*
 * Pins the table of colour themes and the three lookups over it: by key, by menu item name, and
 * the key to store for a list of ticked menu items. The expected table mirrors the real one row
 * for row, so adding or reordering themes means editing both.
 */
#include "main/startup/colour_themes.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// One expected row: menu item name, stored key, and frame and list colours; the standard row has
// neither colour.
struct ThemeRow {
    const char* item_name;
    const char* key;
    std::optional<Rgb> frame;
    std::optional<Rgb> list;
};

// Order matters, since the first test compares this table with colour_themes() by position.
const ThemeRow expected_themes[] = {
    {"skins_standard", "standard", std::nullopt, std::nullopt},
    {"skins_bunt", "bunt", Rgb{128, 128, 255}, Rgb{255, 244, 232}},
    {"themen_dezent", "dezent", Rgb{128, 0, 0}, Rgb{128, 128, 255}},
    {"themen_metallic", "metallic", Rgb{183, 190, 217}, Rgb{224, 224, 224}},
    {"skins_natur", "natur", Rgb{192, 255, 192}, Rgb{233, 240, 254}},
    {"skins_orange", "orange", Rgb{255, 192, 128}, Rgb{255, 192, 192}},
    {"themen_orangeblau", "orangeblau", Rgb{128, 128, 255}, Rgb{255, 192, 128}},
    {"themen_popart", "popart", Rgb{255, 192, 255}, Rgb{192, 255, 255}},
};

} // namespace

TEST(ColourThemes, TableAndLookupByKeyAndItem) {
    const auto& themes = colour_themes();
    // A size mismatch stops the test here, so the index loop below never runs past either table.
    ASSERT_EQ(themes.size(), std::size(expected_themes));
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const ThemeRow& want = expected_themes[i];
        SCOPED_TRACE(want.key);
        EXPECT_STREQ(themes[i].item_name, want.item_name);
        EXPECT_STREQ(themes[i].key, want.key);
        EXPECT_EQ(themes[i].frame, want.frame);
        EXPECT_EQ(themes[i].list, want.list);

        // Each row must round-trip: its key finds its item name and its item name finds its key.
        const std::optional<ColourTheme> by_key = theme_by_key(QString::fromLatin1(want.key));
        ASSERT_TRUE(by_key);
        EXPECT_STREQ(by_key->item_name, want.item_name);
        const std::optional<ColourTheme> by_item =
            theme_by_item(QString::fromLatin1(want.item_name));
        ASSERT_TRUE(by_item);
        EXPECT_STREQ(by_item->key, want.key);
    }
}

TEST(ColourThemes, OnlyTheExactKeyOrItemNameFindsATheme) {
    // Matching is exact and case-sensitive, with no trimming or case folding, and an item name is
    // not accepted as a key nor a key as an item name.
    for (const char* text : {"", "Standard", "BUNT", " bunt", "bunt ", "skins_bunt", "Blau",
                             "&Blau", "orange-blau", "pop-art"})
        EXPECT_FALSE(theme_by_key(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "bunt", "Skins_bunt", "&Blau", "ansicht_skins", "skins"})
        EXPECT_FALSE(theme_by_item(QString::fromUtf8(text))) << text;
}

TEST(ColourThemes, TheLastTickedItemInSavingOrderIsStored) {
    struct Case {
        QStringList ticked;
        const char* key;
    };
    // Items that are no theme, like ansicht_liste, are ignored, and with no theme ticked the key
    // is empty; among several ticked themes the one found last in saving order wins, so popart
    // beats every other theme and metallic beats dezent and bunt.
    const Case cases[] = {
        {{}, ""},
        {{"ansicht_liste", "sort_name"}, ""},
        {{"skins_standard"}, "standard"},
        {{"skins_bunt"}, "bunt"},
        {{"themen_orangeblau"}, "orangeblau"},
        // standard comes after orange and before orange-blue when the ticks are read
        {{"skins_standard", "skins_orange"}, "standard"},
        {{"skins_standard", "themen_orangeblau"}, "orangeblau"},
        {{"themen_popart", "skins_bunt"}, "popart"},
        {{"themen_metallic", "themen_dezent", "skins_bunt"}, "metallic"},
        {{"skins_natur", "ansicht_liste"}, "natur"},
        {{"skins_standard", "skins_bunt", "themen_dezent", "themen_metallic", "skins_natur",
          "skins_orange", "themen_orangeblau", "themen_popart"},
         "popart"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theme_key_to_save(c.ticked), QString::fromLatin1(c.key))
            << c.ticked.join(',').toStdString();
}

} // namespace zr
