#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zr {

// The order of the system's sorted lists: without regard to case or accents, so "Ärger"
// stands beside "Anton"; signs before digits, digits before letters, so ".." comes before
// every name that begins with a letter or digit.
// Names equal by that rule keep a fixed order by their exact text.
QString list_sort_key(const QString& text);
bool list_less(const QString& a, const QString& b);

// list_sort_key of a text in a form that is quick to make and compare: a plain ASCII text
// keeps one byte a character, without a heap block for short names.
class ListOrderKey {
public:
    ListOrderKey() = default;
    explicit ListOrderKey(const QString& text);
    // <0, 0 or >0 as list_sort_key(a).compare(list_sort_key(b)).
    static int compare(const ListOrderKey& a, const ListOrderKey& b);

private:
    std::string m_ascii; // one rank a character, for plain ASCII texts
    QString m_wide;      // list_sort_key itself for every other text
    bool m_is_wide = false;
};

// The positions of the names in list order (list_less), each key made once.
std::vector<qsizetype> list_order_positions(const std::vector<const QString*>& names);

// Sorts items by list_less of their names; name_of gives a reference to an item's name.
template <typename T, typename NameOf> void sort_in_list_order(QList<T>& items, NameOf name_of) {
    if (items.size() < 2)
        return;
    std::vector<const QString*> names;
    names.reserve(std::size_t(items.size()));
    for (const T& item : items)
        names.push_back(&name_of(item));
    const std::vector<qsizetype> order = list_order_positions(names);
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const qsizetype at : order)
        sorted.append(std::move(items[at]));
    items = std::move(sorted);
}

inline void sort_in_list_order(QStringList& texts) {
    sort_in_list_order(texts, [](const QString& text) -> const QString& { return text; });
}

} // namespace zr
