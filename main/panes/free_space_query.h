#pragma once

#include "common/drive_info.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace zr {

class Desktop;
class DosFs;
class LaunchHandle;
class Launcher;

// The free-space request at the end of a folder listing: starts zrtask for the drive of the
// listed folder, waits for its answer while window events run, and reads "dskspcf.tmp".
// Without a fresh answer for that drive, the drive is measured here, as zrtask would.
class FreeSpaceQuery {
public:
    // What zrtask wrote into "dskspcf.tmp": the number of its first item and, from its second
    // line, the serial of the volume it measured ("00A1-B2C3").
    struct Answer {
        double number = 0;
        std::optional<std::uint32_t> serial;
    };
    // Only the lines within the answer's first max_answer_size bytes are read; zrtask writes
    // two short ones.
    static constexpr qint64 max_answer_size = 64 * 1024;

    // The services must outlive the query; program_dir ends in "\".
    FreeSpaceQuery(const DosFs& fs, Launcher& launcher, Desktop& desktop, QString program_dir);

    // The free-space number for the status line: zrtask's answer to this request, else the
    // drive's own figure; 0 when neither can be had.
    double ask(const QString& pane_folder) const;

    // program_dir + "zrtask.exe " + the first character of the folder.
    static QString command_line(const QString& program_dir, const QString& pane_folder);
    // The answer in the file's bytes; empty when its first item is no number. A second line
    // that is no serial gives none.
    static std::optional<Answer> parse_answer(const QByteArray& bytes);
    // The number of the answer's first item (up to the first comma); 0 for junk.
    static double answer_number(const QByteArray& answer);
    // The number zrmain reads for a volume from zrtask's answer: thousandths of a GiB from
    // the cluster geometry, cut to the whole part.
    static double volume_number(const VolumeInfo& volume);
    // The status line's tail: " 1000 MB frei".
    static QString status_text(double number);

private:
    QString answer_path() const;
    std::optional<QDateTime> answer_time() const;
    void wait_for(const LaunchHandle& handle, const QDateTime& started_at) const;
    bool is_fresh(const std::optional<QDateTime>& before, const QDateTime& started_at) const;
    std::optional<double> answer_for(const std::optional<VolumeInfo>& volume) const;
    std::optional<VolumeInfo> listed_volume(const QString& pane_folder) const;

    const DosFs& m_fs;
    Launcher& m_launcher;
    Desktop& m_desktop;
    QString m_program_dir;
};

} // namespace zr
