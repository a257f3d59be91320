/*
 * Checks the two bars at the top of the main window: the menu strip, whose title buttons report
 * presses, pop up an attached menu and keep a frame state per button, and the toolbar, whose ten
 * icon buttons stand on screen in an order that differs from their index order. Each test reads
 * geometry and frames straight off the public widget arrays, drives them with synthetic mouse
 * events and watches signals with spies. A bar is shown first wherever mouse input must reach it.
 */
#include "main/panes/menu_strip.h"
#include "main/panes/toolbar.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace zr {

namespace {

using Frame = MenuStrip::Frame;

// Reads the frame state of every menu button in index order, so a whole row can be compared with
// one expectation.
std::vector<Frame> frames(const MenuStrip& strip) {
    std::vector<Frame> all;
    for (int i = 0; i < MenuStrip::button_count; ++i)
        all.push_back(strip.frame(i));
    return all;
}

// Builds an expected row in which every button has no frame except the one at index, so only(0,
// Frame::none) stands for all buttons plain.
std::vector<Frame> only(int index, Frame frame) {
    std::vector<Frame> all(MenuStrip::button_count, Frame::none);
    all[std::size_t(index)] = frame;
    return all;
}

} // namespace

TEST(MenuStripTest, ButtonsSitWhereTheTitlesBelong) {
    MenuStrip strip;
    EXPECT_EQ(strip.objectName(), "Sym2");
    EXPECT_EQ(strip.height(), 22);
    // Layout values are given in units 15 times the pixel size and the loop divides them: the
    // first button sits at x 135/15 = 9 with width 570/15 = 38, at y 1 and height 19 inside the 22
    // pixel strip.
    const int lefts[] = {135, 720, 1440, 2520, 3375, 4155};
    const int widths[] = {570, 705, 1065, 840, 765, 255};
    for (int i = 0; i < MenuStrip::button_count; ++i) {
        QWidget* button = strip.menue_1[std::size_t(i)];
        EXPECT_EQ(button->objectName(), "menue_1");
        EXPECT_EQ(button->geometry(), QRect(lefts[i] / 15, 1, widths[i] / 15, 19)) << i;
    }
}

TEST(MenuStripTest, PressSendsTheIndexBeforeTheMenuPopsUp) {
    MenuStrip strip;
    strip.show();
    QMenu menu;
    menu.addAction(QStringLiteral("Eintrag"));
    strip.set_menu(2, &menu);
    bool menu_was_open = true;
    // This slot is connected before the spy and records whether the menu was already visible when
    // pressed fired; it starts true, so a signal that never arrives also fails the check.
    QObject::connect(&strip, &MenuStrip::pressed,
                     [&menu_was_open, &menu] { menu_was_open = menu.isVisible(); });
    QSignalSpy pressed(&strip, &MenuStrip::pressed);

    // Button 4 has no menu attached, so it only reports its index; button 2 then opens the menu
    // set above.
    QTest::mousePress(strip.menue_1[4], Qt::LeftButton);
    QTest::mousePress(strip.menue_1[2], Qt::LeftButton);

    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 4);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 2);
    EXPECT_FALSE(menu_was_open);
    ASSERT_TRUE(menu.isVisible());
    // The menu opens under button 2, at its left edge 1440/15 = 96 and y 20, mapped to screen
    // coordinates.
    EXPECT_EQ(menu.pos(), strip.mapToGlobal(QPoint(1440 / 15, 20)));
    EXPECT_EQ(frames(strip), only(2, Frame::pressed));
    // Hiding the menu clears the pressed frame, leaving no button framed.
    menu.hide();
    EXPECT_EQ(frames(strip), only(0, Frame::none));
}

TEST(MenuStripTest, HoverRaisesOneButtonAndTheFrameStays) {
    MenuStrip strip;
    strip.show();
    QTest::mouseMove(strip.menue_1[1]);
    EXPECT_EQ(frames(strip), only(1, Frame::raised));
    QTest::mouseMove(strip.menue_1[5]);
    EXPECT_EQ(frames(strip), only(5, Frame::raised));
    // Point (2, 2) lies in the strip left of the first button, which begins at x 9, so no button
    // is under the mouse; the last raised frame is kept anyway.
    QTest::mouseMove(&strip, QPoint(2, 2));
    EXPECT_EQ(frames(strip), only(5, Frame::raised));
}

TEST(ToolbarTest, TipsAndLabelsInScreenOrder) {
    Toolbar toolbar;
    EXPECT_EQ(toolbar.objectName(), "Sym1");
    EXPECT_EQ(toolbar.height(), 26);
    std::vector<int> by_position;
    for (int i = 0; i < Toolbar::button_count; ++i)
        by_position.push_back(i);
    // Sorts the indices by each button's x position, giving the left-to-right screen order.
    std::sort(by_position.begin(), by_position.end(), [&toolbar](int a, int b) {
        return toolbar.Symb[std::size_t(a)]->x() < toolbar.Symb[std::size_t(b)]->x();
    });
    // Index 2 stands leftmost and 5 rightmost, and screen_order must report this same sequence.
    const std::vector<int> expected_order{2, 0, 1, 3, 4, 9, 7, 8, 6, 5};
    EXPECT_EQ(by_position, expected_order);
    const auto order = Toolbar::screen_order();
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), expected_order);
    QStringList tips;
    for (int index : by_position)
        tips << toolbar.Symb[std::size_t(index)]->toolTip();
    EXPECT_EQ(tips,
              QStringList({QString::fromUtf8("Öffnen"), "Kopieren", QString::fromUtf8("Löschen"),
                           "Drucken", "Anzeigen", "DOS-Eingabeaufforderung", "CD-Wiedergabe",
                           "Gehe zu Internetadresse", "Upload (FTP)", "Hilfe"}));
    EXPECT_EQ(toolbar.Label1->text(), QString::fromUtf8("Öffnen"));
    // Labels are children of their buttons, so Label1 sits on button 2, the leftmost one.
    EXPECT_EQ(toolbar.Label1->parentWidget(), toolbar.Symb[2]);
    EXPECT_EQ(toolbar.Label3->text(), "Kopieren");
    EXPECT_EQ(toolbar.Label3->parentWidget(), toolbar.Symb[0]);
}

TEST(ToolbarTest, ClickSendsTheButtonIndexAlsoThroughItsLabel) {
    Toolbar toolbar;
    toolbar.show();
    QSignalSpy clicked(&toolbar, &Toolbar::button_clicked);
    QTest::mouseClick(toolbar.Symb[7], Qt::LeftButton);
    // Label3's geometry is in Symb[0]'s coordinates because Symb[0] is its parent, so its centre
    // clicks through the label onto button 0; the right click on 5 must not emit, which is why
    // only two signals are expected.
    QTest::mouseClick(toolbar.Symb[0], Qt::LeftButton, {}, toolbar.Label3->geometry().center());
    QTest::mouseClick(toolbar.Symb[5], Qt::RightButton);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 7);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 0);
}

TEST(ToolbarTest, HoverFrameStaysUntilAnotherButtonIsHovered) {
    Toolbar toolbar;
    toolbar.show();
    EXPECT_EQ(toolbar.hovered(), std::nullopt);
    QTest::mouseMove(toolbar.Symb[3]);
    EXPECT_EQ(toolbar.hovered(), 3);
    // This point near the right edge lies outside button 3, yet hovered keeps its last value
    // instead of going back to nullopt.
    QTest::mouseMove(&toolbar, QPoint(toolbar.width() - 2, 1));
    EXPECT_EQ(toolbar.hovered(), 3);
    QTest::mouseMove(toolbar.Symb[8]);
    EXPECT_EQ(toolbar.hovered(), 8);
}

TEST(ToolbarTest, SeparatorsLieBetweenTheGroups) {
    Toolbar toolbar;
    // Three pixels of room are kept on each side: a separator must start beyond right_of and end
    // before left_of.
    const auto right_of = [&toolbar](int index) {
        return toolbar.Symb[std::size_t(index)]->geometry().right() + 3;
    };
    const auto left_of = [&toolbar](int index) {
        return toolbar.Symb[std::size_t(index)]->x() - 3;
    };
    // Each tuple is a dark line, its light partner one pixel to the right, and the buttons it lies
    // between in screen order, which splits the toolbar as 2 | 0 1 3 4 | 9 7 8 | 6 5.
    const std::tuple<QWidget*, QWidget*, int, int> separators[] = {
        {toolbar.Line4, toolbar.Line5, 2, 0},
        {toolbar.Line10, toolbar.Line11, 4, 9},
        {toolbar.Line12, toolbar.Line13, 8, 6},
    };
    for (const auto& [dark, light, before, after] : separators) {
        EXPECT_GT(dark->x(), right_of(before)) << dark->objectName().toStdString();
        EXPECT_EQ(light->x(), dark->x() + 1);
        EXPECT_LT(light->x(), left_of(after));
    }
}

} // namespace zr
