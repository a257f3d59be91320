/*
 * Lays out plain text in a QTextDocument sized to the printer's paintable page and prints it page
 * by page. For each page it shifts the painter up by the pages before it and draws only that
 * page's rectangle. The result is whether the painter ends cleanly.
 */
#include "plain_text_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace zr {

bool PlainTextPrinter::print(QPrinter& printer, const QString& text) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setPlainText(text);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        // Page index 2 covers document heights from 2×height to 3×height; the translate brings
        // that band to the top of the sheet.
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
    return painter.end();
}

} // namespace zr
