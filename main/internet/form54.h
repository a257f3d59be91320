#pragma once

#include "main/internet/upload_loop.h"
#include "main/internet/upload_progress.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zr {

struct UploadContext;

// "Kopieren ins Internet": the progress window of one upload. Its first timer tick runs the
// transfer loop; "Abbrechen" asks the loop to stop by changing the title to
// "Kopieren ins Internet ".
class Form54 final : public QDialog, public UploadProgress {
    Q_OBJECT
public:
    Form54(UploadContext& context, UploadJob job, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;
    QTimer Timer1;

    // Runs the loop and the end sequence on the first tick only.
    void timer1_timer();
    void command1_click();

    // UploadProgress
    void show_paths(const QString& local_path, const QString& server_address) override;
    void set_progress(float value) override;
    bool cancel_requested() const override;

protected:
    // Escape and the close button cancel the upload; the window goes when the loop is done.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    UploadContext& m_context;
    UploadJob m_job;
    bool m_started = false;
    bool m_running = false;
};

} // namespace zr
