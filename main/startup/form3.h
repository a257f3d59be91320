#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

namespace zr {

class Form21;
class Form70;
class InternetTransfer;
struct ProgramState;
struct Services;

// "Konfigurieren": the profile options for hidden files and irrevocable deleting, and the way
// to the proxy settings and the registered file types.
class Form3 final : public QDialog {
    Q_OBJECT
public:
    Form3(ProgramState& state, Services& services, InternetTransfer& transfer,
          QWidget* parent = nullptr);
    ~Form3() override;

    QCheckBox* Check3;
    QCheckBox* Check6;
    QPushButton* Command1;
    QPushButton* Command7;
    QPushButton* Command4;
    QPushButton* Command5;

    // The dialogs while this one shows them; null otherwise.
    Form21* proxy_dialog() const { return m_form21.get(); }
    Form70* file_types_dialog() const { return m_form70.get(); }

private:
    void command1_click();
    void command7_click();
    void command4_click();
    void command5_click();

    ProgramState& m_state;
    Services& m_services;
    InternetTransfer& m_transfer;
    std::unique_ptr<Form21> m_form21;
    std::unique_ptr<Form70> m_form70;
};

// extras_optionen: shows the configuration dialog modally and drops it when it is closed.
void show_configuration(ProgramState& state, Services& services, InternetTransfer& transfer,
                        QWidget* parent = nullptr);

} // namespace zr
