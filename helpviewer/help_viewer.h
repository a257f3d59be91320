#pragma once

#include "helpviewer/help_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zr {

class DosFs;

// What the help viewer does with the help file of the program directory, without its window.
// The file is read afresh for every lookup.
class HelpViewer {
public:
    // A larger file is no help file; reading it would only hold the viewer up.
    static constexpr qint64 max_file_size = 64 * 1024 * 1024;

    // program_dir is a DOS path ending in "\".
    HelpViewer(DosFs& fs, QString program_dir);

    // The topic list; empty when the help file cannot be read.
    QList<HelpTopicEntry> topic_list() const;
    // The rich text of the topic with that number, also written to "~suhelp.tmp". Empty when
    // no topic carries the number or its "#e" is missing.
    std::optional<QByteArray> topic_document(const QString& number);
    // The rich text of the topic a list title leads to; empty when the title is not there.
    std::optional<QByteArray> topic_document_of_title(const QString& title);

    QString help_file_path() const;
    QString work_file_path() const;

private:
    std::optional<HelpFile> open() const;

    DosFs& m_fs;
    QString m_program_dir;
};

} // namespace zr
