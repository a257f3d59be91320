#pragma once

#include <QObject>

namespace zr {

// What the drive layer tells the windows: the map changed by itself, since a medium came or
// went while the program ran.
class DriveSignals final : public QObject {
    Q_OBJECT
signals:
    void drives_changed();
};

} // namespace zr
