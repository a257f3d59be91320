#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zr {

struct Rgb {
    int red;
    int green;
    int blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour theme of the main window. An empty colour stands for the system's own: the
// button face for the frame, the window background for the lists.
struct ColourTheme {
    const char* item_name;
    const char* key;
    std::optional<Rgb> frame;
    std::optional<Rgb> list;
};

// The eight themes in menu order.
const std::array<ColourTheme, 8>& colour_themes();

// The theme stored under exactly that key; empty for any other text.
std::optional<ColourTheme> theme_by_key(const QString& key);
// The theme of that menu item; empty for any other name.
std::optional<ColourTheme> theme_by_item(const QString& item_name);

// The key to store for the ticked menu items: the last ticked one in the order the items are
// looked at; empty when none is ticked.
QString theme_key_to_save(const QStringList& ticked_items);

} // namespace zr
