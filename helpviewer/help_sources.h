#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zr {

// A topic as the help sources name it: its number, its RTF file and its title in the list.
struct HelpSourceTopic {
    int section = 1; // 1 or 2: the part of the topic list that holds the title
    QString number;
    QString file;
    QString title;
};

// The readable sources of the help file: an index of titles and numbers and one RTF file per
// topic, and the help file made of them by the shift rule.
class HelpSources {
public:
    // The index: "number | file | title" lines, a line "--" between the two list sections,
    // blank lines and lines starting with "#" left out. Empty, with the reason in *error,
    // when a line is malformed or a number or title would not work in the help file.
    static std::optional<QList<HelpSourceTopic>> read_index(const QString& text, QString* error);
    // The help file: both list sections, then every topic's header and body lines shifted
    // up by one, each topic closed by "#e". bodies holds the RTF text of each topic in index
    // order. Empty, with the reason in *error, when a text cannot be written in the code page
    // or a shifted line could not be told from the end mark.
    static std::optional<QByteArray> encode(const QList<HelpSourceTopic>& topics,
                                            const QList<QString>& bodies, QString* error);
    // The lines of a source text: split at LF, a CR before it dropped, no empty last line.
    static QStringList lines_of(const QString& text);
};

} // namespace zr
