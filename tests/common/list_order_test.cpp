/*
 * Checks that the list order's precomputed keys compare the same way as its text sort keys. It
 * also checks that sort_in_list_order gives the same order as a stable sort with list_less. The
 * sample names mix case, digits, punctuation, accented, composed and decomposed forms, non-Latin
 * text, control characters and duplicates.
 */
#include "common/list_order.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>

namespace zr {

namespace {

// Holds duplicates, so equal names are compared as well.
QStringList sample_names() {
    QStringList names;
    for (const char* name : {"..",
                             "a",
                             "A",
                             "ab",
                             "aB",
                             "a.b",
                             "a-b",
                             "a_b",
                             "a b",
                             "a~",
                             "a0",
                             "a9",
                             "a",
                             "Z",
                             "z",
                             "10",
                             "9",
                             "_x",
                             "~x",
                             "!x",
                             ".hidden",
                             "datei1.e01",
                             "datei10.e01",
                             "datei2.E01",
                             "Ärger",
                             "arger",
                             "Anton",
                             "Straße",
                             "strasse",
                             "strasse2",
                             "STRASSE",
                             "émile",
                             "Emile",
                             "e\xcc\x81mile",
                             "zz\xc3\xbc",
                             "zzu",
                             "zzv",
                             "x\xe2\x82\xac",
                             "x1",
                             "x!",
                             "\xe6\x97\xa5\xe6\x9c\xac",
                             "a\x7f",
                             "a\x01",
                             "Ab\xc3\xa4",
                             "ab",
                             "abc"})
        names << QString::fromUtf8(name);
    return names;
}

} // namespace

TEST(ListOrder, QuickKeysOrderAsTheTextKeys) {
    const QStringList names = sample_names();
    for (const QString& a : names)
        for (const QString& b : names) {
            // Only the sign must agree, not the size of the result.
            const int expected = list_sort_key(a).compare(list_sort_key(b));
            const int got = ListOrderKey::compare(ListOrderKey(a), ListOrderKey(b));
            EXPECT_EQ(got < 0, expected < 0) << a.toStdString() << " " << b.toStdString();
            EXPECT_EQ(got == 0, expected == 0) << a.toStdString() << " " << b.toStdString();
        }
}

TEST(ListOrder, SortingGivesTheOrderOfListLess) {
    QStringList names = sample_names();
    // Duplicates are removed before the single-character names are added.
    names.removeDuplicates();
    // Every ASCII character once, between letters, so that each rank meets every other.
    for (int c = 1; c < 128; ++c)
        names << QStringLiteral("m") + QChar(c) + QStringLiteral("n");
    // A fixed seed gives the same shuffle on every run.
    QRandomGenerator random(7);
    std::shuffle(names.begin(), names.end(), random);
    QStringList expected = names;
    // Reference order: a stable sort with list_less over the same shuffled list, so names that
    // compare equal must keep their shuffled order in both.
    std::stable_sort(expected.begin(), expected.end(), list_less);
    sort_in_list_order(names);
    EXPECT_EQ(names, expected);
}

} // namespace zr
