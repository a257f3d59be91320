#pragma once

#include "main/startup/proxy_settings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zr {

class InternetTransfer;
class SettingsStore;

// "Proxy-Einstellungen": the Internet access type, proxy and remote host and port, stored in
// the settings store and handed to the transfer component on "Ok".
class Form21 final : public QDialog {
    Q_OBJECT
public:
    Form21(SettingsStore& settings, InternetTransfer& transfer, QWidget* parent = nullptr);

    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void command1_click();
    void command2_click();

    SettingsStore& m_settings;
    InternetTransfer& m_transfer;
    ProxySettings m_loaded;
};

} // namespace zr
