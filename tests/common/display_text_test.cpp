/*
 * Checks the German display forms. dotted_number groups digits in threes with dots. date_time_text
 * gives day, month, year, hours and minutes without seconds, and an empty text for an invalid
 * time. DateTimeTexts must give the same text as date_time_text for every stamp in a sequence.
 */
#include "common/display_text.h"

#include <gtest/gtest.h>

namespace zr {

TEST(DisplayText, DotsEveryGroupOfThreeDigits) {
    const struct {
        qint64 value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1.000"},
                 {1234, "1.234"},
                 {123456, "123.456"},
                 {1234567, "1.234.567"},
                 {5'000'000'000LL, "5.000.000.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(dotted_number(c.value), QString::fromLatin1(c.text));
}

TEST(DisplayText, ShortDateAndTimeWithoutSeconds) {
    EXPECT_EQ(date_time_text(QDateTime(QDate(2000, 12, 24), QTime(18, 30, 59))),
              "24.12.2000 18:30");
    EXPECT_EQ(date_time_text(QDateTime(QDate(2026, 3, 4), QTime(8, 5))), "04.03.2026 08:05");
    EXPECT_EQ(date_time_text(QDateTime()), "");
}

TEST(DisplayText, KeptTextsFollowEveryStamp) {
    const QDateTime base(QDate(2000, 12, 24), QTime(18, 30, 0));
    // Repeats, minute edges, an invalid time, offsets with odd minutes and seconds, and the
    // millisecond before the epoch follow each other. A text kept from one stamp must never be
    // returned for the next: 18:30:00 and 18:30:59 share "18:30", while 18:31:00 does not.
    const QDateTime stamps[] = {base,
                                base.addSecs(59),
                                base.addSecs(60),
                                QDateTime(),
                                base.addSecs(60),
                                base.addDays(-1),
                                base.toOffsetFromUtc(3600 * 5 + 1800),
                                base.toOffsetFromUtc(-(3600 + 53 * 60 + 28)),
                                base.addSecs(30).toOffsetFromUtc(-(3600 + 53 * 60 + 28)),
                                base.addSecs(-31).toOffsetFromUtc(-(3600 + 53 * 60 + 28)),
                                QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC),
                                QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)};
    DateTimeTexts texts;
    for (const QDateTime& stamp : stamps)
        EXPECT_EQ(texts.text(stamp), date_time_text(stamp)) << stamp.toString().toStdString();
}

} // namespace zr
