#include "free_space_query.h"

#include "common/data_file.h"
#include "common/data_file_head.h"
#include "common/desktop.h"
#include "common/dos_fs.h"
#include "common/german_number.h"
#include "common/launcher.h"

namespace zr {

namespace {

constexpr qint64 longest_wait_ms = 2000;

// The serial of zrtask's second line, "00A1-B2C3"; empty for any other text.
std::optional<std::uint32_t> serial_of(const QString& line) {
    if (line.size() != 9 || line.at(4) != QLatin1Char('-'))
        return std::nullopt;
    const QString digits = line.left(4) + line.mid(5);
    for (const QChar c : digits)
        if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'F'))
            return std::nullopt;
    bool ok = false;
    const uint serial = digits.toUInt(&ok, 16);
    return ok ? std::optional<std::uint32_t>(serial) : std::nullopt;
}

} // namespace

FreeSpaceQuery::FreeSpaceQuery(const DosFs& fs, Launcher& launcher, Desktop& desktop,
                               QString program_dir)
    : m_fs(fs), m_launcher(launcher), m_desktop(desktop), m_program_dir(std::move(program_dir)) {}

double FreeSpaceQuery::ask(const QString& pane_folder) const {
    const std::optional<QDateTime> before = answer_time();
    const QDateTime started_at = m_desktop.now();
    const auto handle =
        m_launcher.start(command_line(m_program_dir, pane_folder), WindowStyle::hidden);
    wait_for(*handle, started_at);
    const std::optional<VolumeInfo> volume = listed_volume(pane_folder);
    if (is_fresh(before, started_at))
        if (const std::optional<double> answer = answer_for(volume))
            return *answer;
    return volume ? volume_number(*volume) : 0.0;
}

QString FreeSpaceQuery::command_line(const QString& program_dir, const QString& pane_folder) {
    return program_dir + QStringLiteral("zrtask.exe ") + pane_folder.left(1);
}

std::optional<FreeSpaceQuery::Answer> FreeSpaceQuery::parse_answer(const QByteArray& bytes) {
    bool valid = false;
    const NumberValue number =
        parse_number(DataFileReader(bytes).next_field().value_or(QString()), &valid);
    if (!valid || !number)
        return std::nullopt;
    DataFileReader lines(bytes);
    (void)lines.next_line();
    return Answer{*number, serial_of(lines.next_line().value_or(QString()))};
}

double FreeSpaceQuery::answer_number(const QByteArray& answer) {
    DataFileReader reader(answer);
    bool valid = false;
    const NumberValue number = parse_number(reader.next_field().value_or(QString()), &valid);
    return valid ? number_or_zero(number) : 0.0;
}

double FreeSpaceQuery::volume_number(const VolumeInfo& volume) {
    // zrtask's formula, in its order, and the text it writes, so that both figures agree.
    return answer_number(german_number_text(volume.free_gibibytes() * 1000).toLatin1());
}

QString FreeSpaceQuery::status_text(double number) {
    QString text = print_form(number);
    text.chop(1); // the print form's trailing blank
    return text + QStringLiteral(" MB frei");
}

QString FreeSpaceQuery::answer_path() const {
    return m_program_dir + QStringLiteral("dskspcf.tmp");
}

std::optional<QDateTime> FreeSpaceQuery::answer_time() const {
    const Result<QDateTime> time = m_fs.modified(answer_path());
    if (!time)
        return std::nullopt;
    return *time;
}

void FreeSpaceQuery::wait_for(const LaunchHandle& handle, const QDateTime& started_at) const {
    const QDateTime deadline = started_at.addMSecs(longest_wait_ms);
    while (handle.running() && m_desktop.now() < deadline)
        m_desktop.pump_events();
}

// Written after the start means: not older than the start's whole second, since some file
// systems keep whole seconds only, and not the file that was there before the start, so that
// an older answer of the same second is never taken for this one.
bool FreeSpaceQuery::is_fresh(const std::optional<QDateTime>& before,
                              const QDateTime& started_at) const {
    const std::optional<QDateTime> after = answer_time();
    if (!after)
        return false;
    const QDateTime start_second = QDateTime::fromSecsSinceEpoch(started_at.toSecsSinceEpoch());
    return *after >= start_second && (!before || *after != *before);
}

// The number of the answer file when it answers for the listed volume. Its second line names
// the volume by its serial; where that line is missing or unreadable, or the volume cannot be
// measured here, the answer's freshness alone has to do.
std::optional<double> FreeSpaceQuery::answer_for(const std::optional<VolumeInfo>& volume) const {
    const Result<QByteArray> bytes = read_data_file_head(m_fs, answer_path(), max_answer_size);
    if (!bytes)
        return std::nullopt;
    const std::optional<Answer> answer = parse_answer(*bytes);
    if (!answer || (volume && answer->serial && *answer->serial != volume->serial))
        return std::nullopt;
    return answer->number;
}

std::optional<VolumeInfo> FreeSpaceQuery::listed_volume(const QString& pane_folder) const {
    if (pane_folder.isEmpty() || !pane_folder.at(0).isLetter())
        return std::nullopt;
    Result<VolumeInfo> volume = m_fs.volume(pane_folder.at(0));
    if (!volume)
        return std::nullopt;
    return std::move(volume).value();
}

} // namespace zr
