#include "accessibility_walk.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMetaEnum>
#include <QWidget>

#include <algorithm>

namespace zr::test {

namespace {

// What a person can act on: buttons of every kind, boxes, fields and lists. A control that
// takes the focus counts as well, whatever it is.
bool takes_input(QAccessibleInterface& control) {
    switch (control.role()) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
        return true;
    default:
        return control.state().focusable;
    }
}

// The items of a list are named by their texts; only the list itself needs a name.
bool holds_items(QAccessibleInterface& control) {
    switch (control.role()) {
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::ComboBox:
        return true;
    default:
        return false;
    }
}

// Qt on Linux reports a combo box's value as its name and leaves its label to the relation
// of the label beside it; a box with neither that nor a name of its own is known only by
// whatever it happens to show.
QString name_of(QAccessibleInterface& control) {
    if (control.role() != QAccessible::ComboBox)
        return control.text(QAccessible::Name).trimmed();
    for (const auto& [label, relation] : control.relations(QAccessible::Label))
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    const auto* widget = qobject_cast<const QWidget*>(control.object());
    return widget ? widget->accessibleName() : QString();
}

// The control's class, its object name and those of its parents up to the window, and role.
QString describe(QAccessibleInterface& control) {
    const QString role =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(control.role()));
    const QObject* object = control.object();
    if (!object)
        return role;
    QStringList path;
    for (const QObject* part = object; part; part = part->parent()) {
        path.prepend(part->objectName());
        if (part->isWidgetType() && static_cast<const QWidget*>(part)->isWindow())
            break;
    }
    return QStringLiteral("%1 %2 (%3)")
        .arg(QString::fromLatin1(object->metaObject()->className()), path.join(u'/'), role);
}

} // namespace

void AccessibilityWalk::walk_visible_windows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qobject_cast<QMenu*>(window))
            continue;
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        if (!root)
            continue;
        int controls = 0;
        walk(*root, controls);
        int& most = m_controls[window->objectName()];
        most = std::max(most, controls);
    }
}

QStringList AccessibilityWalk::unnamed() const {
    QStringList list(m_unnamed.begin(), m_unnamed.end());
    list.sort();
    return list;
}

void AccessibilityWalk::walk(QAccessibleInterface& node, int& controls) {
    for (int index = 0; index < node.childCount(); ++index) {
        QAccessibleInterface* child = node.child(index);
        if (!child || child->state().invisible)
            continue;
        if (takes_input(*child)) {
            ++controls;
            if (name_of(*child).isEmpty())
                m_unnamed.insert(describe(*child));
        }
        if (!holds_items(*child))
            walk(*child, controls);
    }
}

} // namespace zr::test
