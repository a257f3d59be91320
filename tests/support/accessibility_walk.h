#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QAccessibleInterface;

namespace zr::test {

// Reads the visible windows as a screen reader does and keeps every control that takes input
// (buttons of every kind, boxes, fields, lists, and whatever takes the focus) but has no name.
class AccessibilityWalk {
public:
    void walk_visible_windows();

    // The windows read, by object name, each with the most controls that take input it
    // showed at one reading.
    const QMap<QString, int>& controls() const { return m_controls; }
    // The controls without a name: class, object names from the window down, and role.
    QStringList unnamed() const;

private:
    void walk(QAccessibleInterface& node, int& controls);

    QMap<QString, int> m_controls;
    QSet<QString> m_unnamed;
};

} // namespace zr::test
