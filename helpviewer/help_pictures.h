#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zr {

// The viewer's own pictures: "Buch" and "Notiz" for the topic list, "Kopieren" and "Drucken"
// for the toolbar buttons. An unknown key gives an empty picture.
class HelpPictures {
public:
    static QPixmap picture(const QString& key, int size);
    // Both list sizes in one icon.
    static QIcon icon(const QString& key);
};

} // namespace zr
