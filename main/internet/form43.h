#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zr {

struct UploadContext;

// "Upload": server address, user name and password of an upload. "Ok" can be pressed only
// while the server address is filled in.
class Form43 final : public QDialog {
    Q_OBJECT
public:
    explicit Form43(UploadContext& context, QWidget* parent = nullptr);

    QLabel* Label4;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    void text1_change();
    // "Ok": the selection into List1, the address and login onto Inet1, then the progress
    // window; the message "Sie haben keine Dateien ausgewählt." when nothing is selected.
    void command1_click();
    // "&Hilfe": help topic 16.
    void command3_click();

private:
    UploadContext& m_context;
};

} // namespace zr
