// Build tool: makes Zonderel.hlp of the help sources.
//   zrhelpmake <source folder with index.txt> <help file to write>
#include "helpviewer/help_sources.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// Prints the message with the tool's prefix to standard error and returns exit code 1, so each
// caller can end main with return fail(...).
int fail(const QString& text) {
    std::fprintf(stderr, "zrhelpmake: %s\n", qPrintable(text));
    return 1;
}

// Reads the whole file as UTF-8. The result is empty only when the file cannot be opened, so an
// empty file still gives an empty text.
std::optional<QString> read_text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fail(QStringLiteral("usage: zrhelpmake <source folder> <help file>"));
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[2]);

    const std::optional<QString> index_text = read_text(sources.filePath("index.txt"));
    if (!index_text)
        return fail(QStringLiteral("cannot read ") + sources.filePath("index.txt"));
    QString error;
    const auto topics = zr::HelpSources::read_index(*index_text, &error);
    if (!topics)
        return fail(error);
    // bodies is filled in index order, so the n-th body belongs to the n-th topic when both go to
    // encode. The first body that cannot be read stops the tool.
    QList<QString> bodies;
    for (const zr::HelpSourceTopic& topic : *topics) {
        const std::optional<QString> body = read_text(sources.filePath(topic.file));
        if (!body)
            return fail(QStringLiteral("cannot read ") + sources.filePath(topic.file));
        bodies.append(*body);
    }
    const std::optional<QByteArray> help_file = zr::HelpSources::encode(*topics, bodies, &error);
    if (!help_file)
        return fail(error);

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed or
    // short write leaves an earlier help file as it was.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(*help_file) != help_file->size() ||
        !file.commit())
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
