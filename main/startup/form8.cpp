/*
 * A background object that watches the system. Timer2 checks the screen width every second and
 * emits layout_needed when it has changed. Drive changes reported by the file system refresh the
 * drive list in Drive1 and emit drives_changed. SysInfo1 reports battery charge and work area
 * height.
 */
#include "form8.h"

#include "common/battery_source.h"
#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/drive_signals.h"

namespace zr {

SystemInformation::SystemInformation(const BatterySource& battery, const Desktop& desktop)
    : m_battery(battery), m_desktop(desktop) {}

int SystemInformation::battery_charge() const {
    return m_battery.charge_percent();
}

int SystemInformation::work_area_height() const {
    // Pixels times 15 gives twips, so a 1000-pixel work area reports 15000.
    return m_desktop.work_area().height() * 15;
}

Form8::Form8(const DosFs& fs, const BatterySource& battery, const Desktop& desktop, QObject* parent)
    : QObject(parent), SysInfo1(battery, desktop), m_fs(fs), m_desktop(desktop) {
    setObjectName(QStringLiteral("Form8"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, &Form8::timer2_timer);
    Timer2.start();
    connect(&m_fs.drive_signals(), &DriveSignals::drives_changed, this, &Form8::refresh_drives);
    // Filled once at construction so Drive1 is ready before any drive change arrives.
    refresh_drives();
}

void Form8::refresh_drives() {
    Drive1 = drive_list_entries(m_fs);
    emit drives_changed();
}

void Form8::timer2_timer() {
    const int width = m_desktop.screen_size().width();
    if (m_screen_width != width)
        emit layout_needed();
    m_screen_width = width;
}

} // namespace zr
