#pragma once

#include "helpviewer/help_button.h"
#include "helpviewer/help_viewer.h"

#include <QHash>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QTextEdit;

namespace zr {

class Desktop;
class DosFs;

// "Hilfethemen zu Zonderel": the topic list on the left, the topic on the right, and the
// toolbar with "Kopieren" and "Drucken".
class Form1 final : public QWidget {
    Q_OBJECT
public:
    // program_dir is the DOS path of the program directory, ending in "\".
    Form1(DosFs& fs, Desktop& desktop, const QString& program_dir, QWidget* parent = nullptr);

    // The start sequence: place the window, fill the list, show the topic of the command line.
    void load(const QString& topic);
    // Shows the topic with that number; nothing changes when there is none.
    void show_topic(const QString& number);
    // Shows the topic of the list's selected entry (double-click, Enter, any key up).
    void show_selected_topic();

    void sym_mouse_move(int index);
    void sym_mouse_down(int index);
    void timer1_timer();

    QWidget* Picture1;
    std::array<HelpButton*, 2> sym;
    QLabel* Label1;
    QLabel* Label3;
    QFrame* Line1;
    QFrame* Line2;
    QListWidget* ListView1;
    QTextEdit* RichTextBox1;
    QHash<QString, QIcon> ImageList1;
    QTimer Timer1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill_list();
    void apply_layout();
    void copy_text();
    void print_selection();
    void restart_timer();

    HelpViewer m_viewer;
    Desktop& m_desktop;
};

} // namespace zr
