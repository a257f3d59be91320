/*
 * Starts the help viewer on the topic named by the command line. It wires the settings, volumes,
 * DOS file system and desktop together before the window loads that topic.
 */
#include "helpviewer/form1.h"

#include "common/german_translations.h"
#include "common/ini_settings_store.h"
#include "common/linux_dos_fs.h"
#include "common/linux_volume_source.h"
#include "common/program_directory.h"
#include "common/qt_desktop.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    // The whole command line after the program name is the topic number.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString topic = arguments.join(QLatin1Char(' '));
    // Without arguments the program ends before any Qt application or window is made.
    if (topic.isEmpty())
        return 0;

    QApplication app(argc, argv);
    zr::install_german_translations(app);
    zr::IniSettingsStore settings;
    zr::LinuxVolumeSource volumes;
    zr::LinuxDosFs fs(settings, volumes);
    zr::QtDesktop desktop(fs);

    zr::Form1 window(fs, desktop, zr::program_directory(settings, fs.current_directory()));
    window.load(topic);
    window.show();
    return app.exec();
}
