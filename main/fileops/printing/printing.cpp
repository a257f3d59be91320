#include "printing.h"

#include "main/fileops/printing/form26.h"
#include "main/fileops/printing/print_text.h"

#include "common/desktop.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace zr {

namespace {

// The text page by page in the printer's own font, margins and page size; no header, footer
// or page numbers of our own. A printer that cannot start prints nothing.
void print_document(QPrinter& printer, const QString& text) {
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setPlainText(text);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            printer.newPage();
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
    painter.end();
}

} // namespace

void print_routine(Desktop& desktop) {
    QPrinter printer;
    if (!desktop.choose_printer(printer, false))
        return;
    desktop.set_busy(true);
    print_document(printer, printed_form(Form26::holder().selected_text()) + u'\n');
    desktop.set_busy(false);
}

void print_file(DosFs& fs, Desktop& desktop, const std::optional<QString>& name) {
    const PrintSource source = read_print_source(fs, name);
    if (source.special) {
        desktop.message_box(QStringLiteral("\"") + *name +
                                QStringLiteral("\" ist keine gewöhnliche Datei, sondern ein "
                                               "Gerät, eine Pipe oder ein Socket, und wird "
                                               "nicht gedruckt."),
                            QStringLiteral("Drucken"), MessageButtons::ok,
                            MessageIcon::exclamation);
        return;
    }
    Form26& holder = Form26::holder();
    holder.set_text(source.text);
    holder.select(0, static_cast<int>(source.text.size()));
    print_routine(desktop);
}

} // namespace zr
