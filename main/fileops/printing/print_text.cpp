/*
 * Turns raw file bytes into print text and then into printer-ready text. read_print_source reads
 * the named entry through DosFs. print_text_of normalises line ends on the bytes before
 * decode_windows1252 runs. printed_form later reduces every kind of line break to "\n" and masks
 * control characters.
 */
#include "print_text.h"

#include "common/dos_fs.h"
#include "common/windows1252.h"

namespace zr {

QString print_text_of(const QByteArray& content) {
    QByteArray text;
    text.reserve(content.size() + content.size() / 16 + 2);
    const qsizetype size = content.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = content.indexOf('\r', start);
        if (end < 0)
            end = size;
        text.append(content.constData() + start, end - start);
        text.append("\r\n", 2);
        start = end + 1;
        // A LF right after a CR is swallowed, so "a\r\nb" and "a\rb" both give "a\r\nb\r\n". A
        // lone LF stays inside the line as plain text.
        if (start < size && content.at(start) == '\n')
            ++start;
    }
    return decode_windows1252(text);
}

PrintSource read_print_source(const DosFs& fs, const std::optional<QString>& name) {
    if (!name)
        return {};
    const Result<DirEntry> entry = fs.entry(*name);
    // A special entry is flagged before read_file, so it is never opened.
    if (entry && entry->is_special)
        return {{}, true};
    const Result<QByteArray> content = fs.read_file(*name);
    return {content ? print_text_of(*content) : QString(), false};
}

QString printed_form(const QString& text) {
    QString printed;
    printed.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            printed += u'\n';
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            printed += u'\n';
        } else if (c != u'\t' && c.category() == QChar::Other_Control) {
            printed += QChar(0x00B7);
        } else {
            printed += c;
        }
    }
    return printed;
}

} // namespace zr
