#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr {

class FileProperties;
struct FilePropertiesChoice;
struct ProgramState;
struct Services;

// "Dateieigenschaften": the four attributes of an entry and, on request, a new date and time
// for it. The entry's name travels in the hidden label Dateiname; Chg turns "1" as soon as
// an attribute box changes, also while the dialog is filled.
class Form13 final : public QDialog {
    Q_OBJECT
public:
    explicit Form13(FileProperties& properties, QWidget* parent = nullptr);

    QFrame* Picture1;
    QFrame* Step2;
    QLabel* Dateiname;
    QLabel* Label5;
    QCheckBox* Check1; // read-only
    QCheckBox* Check2; // archive
    QCheckBox* Check3; // hidden
    QCheckBox* Check4; // system
    QCheckBox* Check5;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label4;
    QCheckBox* Check6;
    QLabel* Chg;
    QPushButton* Command1;
    QPushButton* Command2;

    // Ticks the box of every attribute bit that is set.
    void show_attributes(std::uint32_t attributes);
    // What "Ok" does with the controls as they stand.
    FilePropertiesChoice choice() const;

private:
    void place_controls();
    void command1_click();

    FileProperties& m_properties;
};

// What the file-properties command needs.
struct PropertiesContext {
    ProgramState& state;
    Services& services;
    // The text of the active pane's selected item; empty when none is selected.
    std::optional<QString> item_text;
    QWidget* parent = nullptr;
};

// datei_eigenschaften and k2_eigenschaften: shows Form13 for the selected entry modally.
void show_file_properties(PropertiesContext& context);

} // namespace zr
