#pragma once

#include "main/fileops/compare/file_comparison.h"

#include <QDialog>
#include <QTimer>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zr {

class Desktop;
class DosFs;

// "Dateien vergleichen": two text files compared line by line, the differing lines listed
// side by side with their numbers. "Abbrechen" asks the running comparison to stop by adding a
// blank to the title; closing the window while it runs does the same, and the window goes
// once the comparison has stopped.
class Form56 final : public QDialog, private ComparisonSink {
    Q_OBJECT
public:
    static const QString title;
    static const QString cancel_title;
    // Up to this many result lines show while the comparison runs.
    static constexpr int live_result_lines = 2000;

    Form56(DosFs& fs, Desktop& desktop, QWidget* parent = nullptr);

    QLineEdit* Text1;
    QPushButton* Command1;
    QLineEdit* Text2;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QTextEdit* RichTextBox1;
    QTextEdit* RichTextBox2;
    QTimer Timer1;

    bool comparing() const { return m_comparing; }
    // "&Vergleichen"; ignored while a comparison runs.
    void compare();
    // "Abbrechen".
    void request_cancel();
    // Timer1: the result boxes side by side, each file field above its box.
    void timer1_timer();

    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose_file(QLineEdit* box);
    void flush_results();
    void add_difference(const QString& first, const QString& second) override;
    void pump() override;
    bool cancel_requested() override;

    DosFs& m_fs;
    Desktop& m_desktop;
    bool m_comparing = false;
    bool m_close_when_done = false;
    // Every result line so far, and how much of it the boxes hold. The boxes take the lines in
    // batches while they are few; a box that grows line by line lays every line out at once,
    // so a long result goes in as a whole at the end and is laid out as it is looked at.
    QString m_results1;
    QString m_results2;
    qsizetype m_shown1 = 0;
    qsizetype m_shown2 = 0;
    int m_result_lines = 0;
};

// datei_vergleichen: shows Form56 modally.
void show_file_comparison(DosFs& fs, Desktop& desktop, QWidget* parent = nullptr);

} // namespace zr
