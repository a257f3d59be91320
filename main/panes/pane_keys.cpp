/*
 * Maps a pressed key code and the held modifier state to what a pane list should do. Enter opens
 * the selected item, Backspace and the command keys name menu items, and Shift, Ctrl and Alt
 * presses only record the modifier. The modifier lives in the caller's variable and carries over
 * between calls; a non-modifier key after Shift or Ctrl clears it, so only the very next key can
 * use Ctrl.
 */
#include "pane_keys.h"

namespace zr {

namespace {

PaneKeyAction command(const char* item) {
    return {PaneKeyAction::Kind::command, QString::fromUtf8(item)};
}

// The keys that act while no modifier, or Alt, is held.
PaneKeyAction plain_key(int key) {
    switch (key) {
    case key_code::delete_key:
    case key_code::f8:
        return command("datei_löschen");
    case key_code::keypad_plus:
        return command("ansicht_gruppeauswählen");
    case key_code::keypad_minus:
        return command("ansicht_gruppenauswahlrückgängig");
    case key_code::f1:
        return command("hilfe_zrhilfe");
    case key_code::f3:
        return command("k2_öffnenmit_intern");
    case key_code::f4:
        return command("datei_bearbeiten");
    case key_code::f5:
        return command("kopierennach_anderesziel");
    case key_code::f6:
        return command("datei_umbenennen");
    case key_code::f7:
        return command("datei_neu_ordner");
    default:
        return {};
    }
}

// A key after a held Shift or Ctrl ends that state; after Ctrl, A and R have their commands.
PaneKeyAction after_modifier(int key, int& modifier_key) {
    // The state is read and then cleared for any key, even one with no Ctrl command: Shift then F5
    // returns nothing and leaves 0, so a second F5 reaches the copy command.
    const int held = modifier_key;
    modifier_key = 0;
    if (held == 2 && key == key_code::a)
        return command("auswahl_alles");
    if (held == 2 && key == key_code::r)
        return command("ansicht_aktualisieren");
    return {};
}

} // namespace

PaneKeyAction pane_key_down(int key, int& modifier_key) {
    switch (key) {
    case key_code::enter:
        // Alt (3) is left as it is here; only Shift and Ctrl are ended by Enter.
        if (modifier_key == 1 || modifier_key == 2)
            modifier_key = 0;
        return {PaneKeyAction::Kind::open_selected, {}};
    case key_code::backspace:
        return command("gehezu_einenordnerzurück");
    case key_code::shift:
        modifier_key = 1;
        return {};
    case key_code::control:
        modifier_key = 2;
        return {};
    case key_code::alt:
        modifier_key = 3;
        return {};
    default:
        break;
    }
    // With Alt (3) or no modifier, the plain table applies and Alt stays recorded, so function
    // keys still act after Alt.
    if (modifier_key == 1 || modifier_key == 2)
        return after_modifier(key, modifier_key);
    return plain_key(key);
}

} // namespace zr
