/*
 * Holds the fixed table of eight colour themes and maps between menu item names, stored keys and
 * the key to save. Both lookups scan the table in order and compare exactly, so case matters.
 * theme_key_to_save walks a separate saving order in which the standard theme sits sixth. Ticking
 * standard together with an item earlier in that order still stores standard, but an item later in
 * that order replaces it.
 */
#include "colour_themes.h"

namespace zr {

namespace {

// Entries are in menu order. The standard theme has no colours of its own, so both of its colours
// stay empty.
constexpr std::array<ColourTheme, 8> themes{{
    {"skins_standard", "standard", std::nullopt, std::nullopt},
    {"skins_bunt", "bunt", Rgb{128, 128, 255}, Rgb{255, 244, 232}},
    {"themen_dezent", "dezent", Rgb{128, 0, 0}, Rgb{128, 128, 255}},
    {"themen_metallic", "metallic", Rgb{183, 190, 217}, Rgb{224, 224, 224}},
    {"skins_natur", "natur", Rgb{192, 255, 192}, Rgb{233, 240, 254}},
    {"skins_orange", "orange", Rgb{255, 192, 128}, Rgb{255, 192, 192}},
    {"themen_orangeblau", "orangeblau", Rgb{128, 128, 255}, Rgb{255, 192, 128}},
    {"themen_popart", "popart", Rgb{255, 192, 255}, Rgb{192, 255, 255}},
}};

// Where two items are ticked at once, the later one here is stored.
constexpr std::array<const char*, 8> saving_order{
    "skins_bunt",   "themen_dezent",  "themen_metallic",   "skins_natur",
    "skins_orange", "skins_standard", "themen_orangeblau", "themen_popart",
};

} // namespace

const std::array<ColourTheme, 8>& colour_themes() {
    return themes;
}

std::optional<ColourTheme> theme_by_key(const QString& key) {
    for (const ColourTheme& theme : themes)
        if (key == QLatin1String(theme.key))
            return theme;
    return std::nullopt;
}

std::optional<ColourTheme> theme_by_item(const QString& item_name) {
    for (const ColourTheme& theme : themes)
        if (item_name == QLatin1String(theme.item_name))
            return theme;
    return std::nullopt;
}

// Example: with "skins_natur" and "themen_popart" ticked, natur's key is set first and then
// replaced by popart's. A ticked name that is not in saving_order is ignored.
QString theme_key_to_save(const QStringList& ticked_items) {
    QString key;
    for (const char* item_name : saving_order) {
        if (!ticked_items.contains(QLatin1String(item_name)))
            continue;
        if (const std::optional<ColourTheme> theme = theme_by_item(QLatin1String(item_name)))
            key = QLatin1String(theme->key);
    }
    return key;
}

} // namespace zr
