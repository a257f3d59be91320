#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace zr {

// The order of the system's sorted lists: without regard to case or accents, so "Ärger"
// stands beside "Anton"; signs before digits, digits before letters, so ".." comes before
// every name that begins with a letter or digit.
// Names equal by that rule keep a fixed order by their exact text.
QString list_sort_key(const QString& text);
bool list_less(const QString& a, const QString& b);
// Sorts items by list_less of their names, each key made once, not once for every comparison.
template <typename T, typename NameOf> void sort_in_list_order(QList<T>& items, NameOf name_of) {
    if (items.size() < 2)
        return;
    struct Keyed {
        QString key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.push_back({list_sort_key(name_of(items[i])), i});
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int by_key = a.key.compare(b.key);
        return by_key != 0 ? by_key < 0 : name_of(items[a.index]) < name_of(items[b.index]);
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const Keyed& item : keyed)
        sorted.append(std::move(items[item.index]));
    items = std::move(sorted);
}

inline void sort_in_list_order(QStringList& texts) {
    sort_in_list_order(texts, [](const QString& text) -> const QString& { return text; });
}

} // namespace zr
