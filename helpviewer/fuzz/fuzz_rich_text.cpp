// Any bytes through the rich-text reader and into a Qt text document.
#include "common/rich_text.h"
#include "common/rich_text_document.h"
#include "common/rich_text_reader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Runs once per fuzzing process. The offscreen platform is set before the static QGuiApplication
// exists, so no display is needed while text documents are built.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Each input is read, turned to plain text, and filled into a fresh document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const zr::RichText text = zr::RichTextReader::read(bytes);
    (void)text.plain_text();
    QTextDocument document;
    zr::RichTextDocument::fill(document, text);
    (void)document.toPlainText();
    return 0;
}
