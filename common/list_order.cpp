#include "list_order.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace zr {

namespace {

// Without accents and case: "Ärger" gives "arger", "Straße" "strasse".
QString folded(const QString& text) {
    bool plain = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    if (plain)
        return text.toLower();
    QString result;
    result.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == QChar(0x00DF))
            result += QStringLiteral("ss");
        else
            result += c;
    }
    return result.toCaseFolded();
}

} // namespace

QString list_sort_key(const QString& text) {
    // Each character is preceded by its class, so that signs sort before digits and digits
    // before letters, as the platform's lists order them.
    const QString base = folded(text);
    QString key;
    key.reserve(base.size() * 2);
    for (const QChar c : base) {
        key += c.isLetter() ? QLatin1Char('2') : c.isDigit() ? QLatin1Char('1') : QLatin1Char('0');
        key += c;
    }
    return key;
}

bool list_less(const QString& a, const QString& b) {
    const int by_key = list_sort_key(a).compare(list_sort_key(b));
    return by_key != 0 ? by_key < 0 : a < b;
}

void sort_in_list_order(QStringList& texts) {
    // Each key is made once, not once for every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(std::size_t(texts.size()));
    for (QString& text : texts)
        keyed.emplace_back(list_sort_key(text), std::move(text));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int by_key = a.first.compare(b.first);
        return by_key != 0 ? by_key < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < texts.size(); ++i)
        texts[i] = std::move(keyed[std::size_t(i)].second);
}

} // namespace zr
