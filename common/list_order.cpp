/*
 * Builds list_sort_key by folding the text (lower case, accents dropped, ß as "ss") and putting a
 * class character before each character: '0' for signs, '1' for digits and '2' for letters.
 * Comparing keys therefore orders by class first and then by folded character. list_less and
 * list_order_positions break ties by the exact text. ListOrderKey speeds up plain ASCII names by
 * turning each character into one rank byte whose order matches the order of its (class,
 * character) pair. compare_mixed expands the ranks back into pairs to compare an ASCII key with a
 * wide one.
 */
#include "list_order.h"

#include <algorithm>
#include <array>
#include <cstring>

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
    // Pure ASCII needs no decomposition, and lowering it matches case folding.
    if (plain)
        return text.toLower();
    QString result;
    result.reserve(text.size());
    // Decomposition splits "Ä" into "A" and a combining diaeresis, which is dropped; ß does not
    // decompose, so it is replaced by hand.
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

QChar class_of(QChar c) {
    // 'a' gives '2', '7' gives '1', and '.', a space or any other character gives '0'.
    return c.isLetter() ? QLatin1Char('2') : c.isDigit() ? QLatin1Char('1') : QLatin1Char('0');
}

// For every ASCII character the pair of list_sort_key (its class, then the character
// folded), and for every such pair a byte that orders as the pairs order.
struct AsciiRanks {
    std::array<unsigned char, 128> rank{};
    std::array<char16_t, 256> class_of_rank{};
    std::array<char16_t, 256> char_of_rank{};

    AsciiRanks() {
        // Lowering first gives 'A' and 'a' the same pair, and so the same rank. Sorting and
        // removing duplicates leaves at most 128 distinct pairs, so ranks run from 1 to 128 and
        // fit in a byte. The two inverse tables turn a rank back into its pair for compare_mixed.
        std::array<std::pair<char16_t, char16_t>, 128> pairs{};
        for (int c = 0; c < 128; ++c) {
            const QChar lower = QChar(c).toLower();
            pairs[std::size_t(c)] = {class_of(lower).unicode(), lower.unicode()};
        }
        std::array<std::pair<char16_t, char16_t>, 128> sorted = pairs;
        std::sort(sorted.begin(), sorted.end());
        const auto end = std::unique(sorted.begin(), sorted.end());
        for (int c = 0; c < 128; ++c) {
            const auto at = std::lower_bound(sorted.begin(), end, pairs[std::size_t(c)]);
            // 1 upwards, so that no rank is a NUL.
            const auto value = static_cast<unsigned char>(at - sorted.begin() + 1);
            rank[std::size_t(c)] = value;
            class_of_rank[value] = at->first;
            char_of_rank[value] = at->second;
        }
    }
};

const AsciiRanks& ascii_ranks() {
    static const AsciiRanks ranks;
    return ranks;
}

bool is_plain(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// An ASCII key against a wide one, unit by unit as list_sort_key would have it.
int compare_mixed(const std::string& ascii, const QString& wide) {
    const AsciiRanks& ranks = ascii_ranks();
    const qsizetype units = qsizetype(ascii.size()) * 2;
    const qsizetype common = std::min(units, wide.size());
    for (qsizetype at = 0; at < common; ++at) {
        const auto rank = static_cast<unsigned char>(ascii[std::size_t(at / 2)]);
        const char16_t unit = at % 2 == 0 ? ranks.class_of_rank[rank] : ranks.char_of_rank[rank];
        const char16_t other = wide.at(at).unicode();
        if (unit != other)
            return unit < other ? -1 : 1;
    }
    return units == wide.size() ? 0 : units < wide.size() ? -1 : 1;
}

} // namespace

QString list_sort_key(const QString& text) {
    // Each character is preceded by its class, so that signs sort before digits and digits
    // before letters, as the platform's lists order them.
    const QString base = folded(text);
    // "A1" folds to "a1" and gives the key "2a11".
    QString key;
    key.reserve(base.size() * 2);
    for (const QChar c : base) {
        key += class_of(c);
        key += c;
    }
    return key;
}

bool list_less(const QString& a, const QString& b) {
    const int by_key = list_sort_key(a).compare(list_sort_key(b));
    // Equal keys, as for "Abc" and "abc", fall back to the exact text, so "Abc" comes first
    // because 'A' (0x41) is below 'a'.
    return by_key != 0 ? by_key < 0 : a < b;
}

ListOrderKey::ListOrderKey(const QString& text) {
    // A single non-ASCII character makes the whole key wide; otherwise each character below 0x80
    // indexes the rank table.
    if (!is_plain(text)) {
        m_wide = list_sort_key(text);
        m_is_wide = true;
        return;
    }
    const AsciiRanks& ranks = ascii_ranks();
    m_ascii.resize(std::size_t(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at)
        m_ascii[std::size_t(at)] = static_cast<char>(ranks.rank[text.at(at).unicode()]);
}

int ListOrderKey::compare(const ListOrderKey& a, const ListOrderKey& b) {
    if (!a.m_is_wide && !b.m_is_wide)
        return a.m_ascii.compare(b.m_ascii);
    if (a.m_is_wide && b.m_is_wide)
        return a.m_wide.compare(b.m_wide);
    // When only a is wide, the arguments are swapped and the result is negated.
    return a.m_is_wide ? -compare_mixed(b.m_ascii, a.m_wide) : compare_mixed(a.m_ascii, b.m_wide);
}

// Each key is made once instead of at every comparison. The result lists the original indices in
// sorted order, and sort_in_list_order uses it to move the items.
std::vector<qsizetype> list_order_positions(const std::vector<const QString*>& names) {
    struct Keyed {
        ListOrderKey key;
        qsizetype at;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (std::size_t at = 0; at < names.size(); ++at)
        keyed.push_back({ListOrderKey(*names[at]), qsizetype(at)});
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int by_key = ListOrderKey::compare(a.key, b.key);
        return by_key != 0 ? by_key < 0 : *names[std::size_t(a.at)] < *names[std::size_t(b.at)];
    });
    std::vector<qsizetype> order;
    order.reserve(keyed.size());
    for (const Keyed& item : keyed)
        order.push_back(item.at);
    return order;
}

} // namespace zr
