/*
 * Checks pane_key_down, which takes a key code and the held modifier state by reference. It
 * returns an action (open the selected item, run a named command, or none) and may change the held
 * state. The rows show the values: Shift sets 1, Control 2 and Alt 3. A key that acts with 1 or 2
 * held resets the state to 0, while with 3 held it stays 3. Each row gives the state before, the
 * key, the expected outcome and the state after.
 */
#include "main/panes/pane_keys.h"

#include <gtest/gtest.h>

namespace zr {

namespace {

// held_after is the modifier state pane_key_down leaves in its reference argument.
struct KeyCase {
    int held_before;
    int key;
    const char* command; // "" for none, "open" for opening the selected item
    int held_after;
};

// Turns an action into one comparable string: "open" for open_selected, the command text for a
// command, empty for none. An empty command text would therefore look like no action.
QString outcome(const PaneKeyAction& action) {
    switch (action.kind) {
    case PaneKeyAction::Kind::open_selected:
        return QStringLiteral("open");
    case PaneKeyAction::Kind::command:
        return action.command;
    case PaneKeyAction::Kind::none:
        break;
    }
    return {};
}

} // namespace

TEST(PaneKeys, TheKeyTableWithItsModifierStates) {
    const KeyCase cases[] = {
        {0, key_code::enter, "open", 0},
        {1, key_code::enter, "open", 0},
        {2, key_code::enter, "open", 0},
        {3, key_code::enter, "open", 3},
        {0, key_code::backspace, "gehezu_einenordnerzurück", 0},
        {3, key_code::backspace, "gehezu_einenordnerzurück", 3},
        {0, key_code::shift, "", 1},
        {0, key_code::control, "", 2},
        {0, key_code::alt, "", 3},
        {1, key_code::delete_key, "", 0}, // Shift+Delete deletes nothing
        {2, key_code::a, "auswahl_alles", 0},
        {2, key_code::r, "ansicht_aktualisieren", 0},
        {2, key_code::f8, "", 0},
        {0, key_code::a, "", 0},
        {0, key_code::delete_key, "datei_löschen", 0},
        {3, key_code::delete_key, "datei_löschen", 3},
        {0, key_code::keypad_plus, "ansicht_gruppeauswählen", 0},
        {0, key_code::keypad_minus, "ansicht_gruppenauswahlrückgängig", 0},
        {0, key_code::f1, "hilfe_zrhilfe", 0},
        {0, key_code::f1 + 1, "", 0}, // F2 has no action of its own
        {0, key_code::f3, "k2_öffnenmit_intern", 0},
        {0, key_code::f4, "datei_bearbeiten", 0},
        {0, key_code::f5, "kopierennach_anderesziel", 0},
        {0, key_code::f6, "datei_umbenennen", 0},
        {0, key_code::f7, "datei_neu_ordner", 0},
        {0, key_code::f8, "datei_löschen", 0},
        {0, key_code::up, "", 0},
    };
    for (const KeyCase& c : cases) {
        // A copy, because pane_key_down writes the new state into it and the row must stay
        // unchanged.
        int held = c.held_before;
        const PaneKeyAction action = pane_key_down(c.key, held);
        // The key and the starting state are streamed so that a failing row can be told apart.
        EXPECT_EQ(outcome(action), QString::fromUtf8(c.command))
            << "key " << c.key << " held " << c.held_before;
        EXPECT_EQ(held, c.held_after) << "key " << c.key << " held " << c.held_before;
    }
}

} // namespace zr
