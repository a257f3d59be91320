/*
 * Checks the theme menu items that connect_theme_commands wires into a shown Form4. Each test
 * triggers a theme item or calls restore_theme with a stored key. It then checks which items are
 * ticked, the palette background and auto-fill flag of the frame parts and list parts, pixels
 * grabbed from the drawn widgets, and the key that ticked_theme_key reports. The fixture lists a
 * folder with one file in pane 0 before any test runs, so the shown list has a drawn, empty
 * corner.
 */
#include "main/startup/theme_commands.h"

#include "main/panes/form4.h"
#include "main/panes/main_menus.h"
#include "main/panes/menu_strip.h"
#include "main/panes/pane_list.h"
#include "main/panes/toolbar.h"

#include "tests/support/main_window_harness.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

namespace zr {

namespace {

// Menu item names in the same order as the keys checked in EveryThemeItemStoresItsOwnKey.
const char* const theme_items[] = {"skins_standard",    "skins_bunt",   "themen_dezent",
                                   "themen_metallic",   "skins_natur",  "skins_orange",
                                   "themen_orangeblau", "themen_popart"};

class ThemeCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder holding one small file gives pane 0 something to list while leaving most of
        // its viewport empty.
        m_main.drives.make_folder("C:\\Daten");
        m_main.drives.make_file({.path = "C:\\Daten\\a.txt", .size = 10});
        m_form = &m_main.show();
        // The theme items are wired to the form before any test triggers them.
        connect_theme_commands(*m_form);
        m_main.list(0, "C:\\Daten");
    }

    // Returns the named menu action. If the menu lacks it, the failure names the item.
    QAction& item(const char* name) {
        QAction* action = m_form->menus().item(name);
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }
    // Names of the ticked theme items in theme_items order. The list is empty when none is ticked.
    QStringList ticked() {
        QStringList names;
        for (const char* name : theme_items)
            if (item(name).isChecked())
                names << QString::fromLatin1(name);
        return names;
    }
    // The parts that take the frame colour, and those that take the list colour.
    std::vector<QWidget*> frame_parts() {
        Form4& f = *m_form;
        // The three strips, the form itself, Additional and Statusbar1, followed by every button
        // of Sym1 and every menu entry of Sym2.
        std::vector<QWidget*> parts{f.Sym1, f.Sym2, f.Sym3, &f, f.Additional, f.Statusbar1};
        parts.insert(parts.end(), f.Sym1->Symb.begin(), f.Sym1->Symb.end());
        parts.insert(parts.end(), f.Sym2->menue_1.begin(), f.Sym2->menue_1.end());
        return parts;
    }
    std::vector<QWidget*> list_parts() {
        Form4& f = *m_form;
        // The viewports paint the item area, so the list colour is read there, for both views of
        // both panes.
        return {f.RichTextBox1->viewport(), f.ListView1[0]->list_view()->viewport(),
                f.ListView1[0]->details_view()->viewport(), f.ListView1[1]->list_view()->viewport(),
                f.ListView1[1]->details_view()->viewport()};
    }
    // What each part fills its background with, and whether it fills it at all.
    std::vector<std::pair<QColor, bool>> backgrounds() {
        std::vector<std::pair<QColor, bool>> result;
        std::vector<QWidget*> parts = frame_parts();
        // Picture6 sits between the frame parts and the list parts because it takes the list
        // colour but is not a list viewport.
        parts.push_back(m_form->Picture6);
        const std::vector<QWidget*> lists = list_parts();
        parts.insert(parts.end(), lists.begin(), lists.end());
        for (QWidget* part : parts)
            result.emplace_back(part->palette().color(part->backgroundRole()),
                                part->autoFillBackground());
        // Each pair holds a colour and a fill flag, so comparing two results also catches a part
        // that keeps its colour but stops filling.
        return result;
    }
    void expect_colours(const QColor& frame, const QColor& list) {
        for (QWidget* part : frame_parts()) {
            EXPECT_EQ(part->palette().color(part->backgroundRole()), frame)
                << part->objectName().toStdString();
            EXPECT_TRUE(part->autoFillBackground()) << part->objectName().toStdString();
        }
        QLabel& picture = *m_form->Picture6;
        // Unlike the list viewports, Picture6 must also fill its background itself.
        EXPECT_EQ(picture.palette().color(picture.backgroundRole()), list);
        EXPECT_TRUE(picture.autoFillBackground());
        for (QWidget* part : list_parts())
            EXPECT_EQ(part->palette().color(part->backgroundRole()), list)
                << part->parentWidget()->metaObject()->className();
    }
    // The colours as drawn: the toolbar right of its last button, and the empty corner of the
    // shown list.
    void expect_drawn(const QColor& frame, const QColor& list) {
        // The grab is sampled 4 pixels from the right edge at mid-height, which the expectation
        // takes to be past the last button.
        const QImage bar = m_form->Sym1->grab().toImage();
        EXPECT_EQ(bar.pixelColor(bar.width() - 4, bar.height() / 2), frame);
        // The current view of pane 0 is sampled 4 pixels in from its bottom-right corner, where
        // the single listed file draws nothing.
        const QImage items = m_form->ListView1[0]->current_view()->viewport()->grab().toImage();
        EXPECT_EQ(items.pixelColor(items.width() - 4, items.height() - 4), list);
    }

    test::MainWindowHarness m_main{"C"};
    Form4* m_form = nullptr;
};

} // namespace

// No theme item is ticked at the start. Bunt gives frame colour 128,128,255 and list colour
// 255,244,232.
TEST_F(ThemeCommandsTest, ChoosingBlauTicksItAloneAndColoursTheWindow) {
    ASSERT_EQ(ticked(), QStringList());
    item("skins_bunt").trigger();
    EXPECT_EQ(ticked(), QStringList{"skins_bunt"});
    expect_colours(QColor(128, 128, 255), QColor(255, 244, 232));
    expect_drawn(QColor(128, 128, 255), QColor(255, 244, 232));
    EXPECT_EQ(ticked_theme_key(*m_form), "bunt");

    // Choosing it again keeps the tick; another theme takes it over.
    item("skins_bunt").trigger();
    // Triggering the ticked item again must not untick it.
    EXPECT_EQ(ticked(), QStringList{"skins_bunt"});
    item("themen_dezent").trigger();
    // Ticking another item clears the tick on the previous one.
    EXPECT_EQ(ticked(), QStringList{"themen_dezent"});
    expect_colours(QColor(128, 0, 0), QColor(128, 128, 255));
    expect_drawn(QColor(128, 0, 0), QColor(128, 128, 255));
    EXPECT_EQ(ticked_theme_key(*m_form), "dezent");
}

TEST_F(ThemeCommandsTest, EveryThemeItemStoresItsOwnKey) {
    const char* const keys[] = {"standard", "bunt",   "dezent",     "metallic",
                                "natur",    "orange", "orangeblau", "popart"};
    for (std::size_t i = 0; i < std::size(theme_items); ++i) {
        // Each trigger moves the single tick to this item and stores its key, as keys[i] shows.
        item(theme_items[i]).trigger();
        EXPECT_EQ(ticked(), QStringList{theme_items[i]});
        EXPECT_EQ(ticked_theme_key(*m_form), keys[i]);
    }
}

TEST_F(ThemeCommandsTest, RestoringAStoredKeyRunsItsTheme) {
    // A stored key runs the same theme its menu item runs, including the tick.
    restore_theme(*m_form, "metallic");
    EXPECT_EQ(ticked(), QStringList{"themen_metallic"});
    expect_colours(QColor(183, 190, 217), QColor(224, 224, 224));
    expect_drawn(QColor(183, 190, 217), QColor(224, 224, 224));
    EXPECT_EQ(ticked_theme_key(*m_form), "metallic");
}

TEST_F(ThemeCommandsTest, AnUnknownKeyTicksNothingAndKeepsTheDesignColours) {
    const auto design = backgrounds();
    // Keys must match exactly. A different case, a trailing blank, the menu item name, an unknown
    // word and the empty text are all rejected, with no tick, no colour change and an empty stored
    // key.
    for (const char* key : {"grau", "Metallic", "bunt ", "skins_bunt", ""}) {
        restore_theme(*m_form, QString::fromLatin1(key));
        EXPECT_EQ(ticked(), QStringList()) << key;
        EXPECT_EQ(backgrounds(), design) << key;
        EXPECT_EQ(ticked_theme_key(*m_form), "") << key;
    }
    // Sym1 keeps its designed state of not filling its own background after every rejected key.
    EXPECT_FALSE(m_form->Sym1->autoFillBackground());
}

TEST_F(ThemeCommandsTest, StandardGivesTheSystemColoursBack) {
    // Orange is applied first, so the expectations show that standard replaces a theme's colours
    // rather than just starting from them.
    restore_theme(*m_form, "orange");
    restore_theme(*m_form, "standard");
    EXPECT_EQ(ticked(), QStringList{"skins_standard"});
    const QPalette system = QApplication::palette();
    // Standard takes the application palette's Button colour for the frame and its Base colour for
    // the lists.
    expect_colours(system.color(QPalette::Button), system.color(QPalette::Base));
    expect_drawn(system.color(QPalette::Button), system.color(QPalette::Base));
    EXPECT_EQ(ticked_theme_key(*m_form), "standard");
}

} // namespace zr
