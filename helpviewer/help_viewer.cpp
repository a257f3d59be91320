/*
 * Looks up help topics in Zonderel.hlp of the program directory. Every public lookup calls open(),
 * which reads and parses the whole file again, so no parsed state is kept between calls. A lookup
 * by title only turns the title into a topic number and then goes through topic_document.
 */
#include "help_viewer.h"

#include "common/dos_fs.h"

namespace zr {

HelpViewer::HelpViewer(DosFs& fs, QString program_dir)
    : m_fs(fs), m_program_dir(std::move(program_dir)) {}

QString HelpViewer::help_file_path() const {
    return m_program_dir + QStringLiteral("Zonderel.hlp");
}

QString HelpViewer::work_file_path() const {
    return m_program_dir + QStringLiteral("~suhelp.tmp");
}

std::optional<HelpFile> HelpViewer::open() const {
    const QString path = help_file_path();
    // A length that cannot be read counts as max_file_size + 1, so such a file is rejected before
    // any read. A file of exactly max_file_size bytes still passes.
    if (m_fs.file_length(path).value_or(max_file_size + 1) > max_file_size)
        return std::nullopt;
    Result<QByteArray> content = m_fs.read_file(path);
    if (!content)
        return std::nullopt;
    return HelpFile(std::move(content).value());
}

QList<HelpTopicEntry> HelpViewer::topic_list() const {
    const std::optional<HelpFile> file = open();
    return file ? file->topic_list() : QList<HelpTopicEntry>{};
}

std::optional<QByteArray> HelpViewer::topic_document(const QString& number) {
    const std::optional<HelpFile> file = open();
    if (!file)
        return std::nullopt;
    const std::optional<HelpTopicBody> body = file->topic(number);
    if (!body)
        return std::nullopt;
    // The work file is the topic as shown; the text itself is taken from memory, so that a
    // program directory that cannot be written still shows the right topic.
    (void)m_fs.write_file(work_file_path(), body->lines);
    // The work file is written before this check, so even an incomplete topic lands there, but no
    // text is returned for it.
    if (!body->complete)
        return std::nullopt;
    return body->lines;
}

std::optional<QByteArray> HelpViewer::topic_document_of_title(const QString& title) {
    const std::optional<HelpFile> file = open();
    if (!file)
        return std::nullopt;
    const std::optional<QString> number = file->topic_number_of(title);
    if (!number)
        return std::nullopt;
    return topic_document(*number);
}

} // namespace zr
