/*
 * Sends text to the printer through the shared Form26 holder. print_file loads a file's print text
 * into the holder and selects all of it. print_routine then picks a printer and prints whatever
 * the holder has selected.
 */
#include "printing.h"

#include "main/fileops/printing/form26.h"
#include "main/fileops/printing/print_text.h"

#include "common/desktop.h"
#include "common/plain_text_printer.h"

#include <QPrinter>

namespace zr {

void print_routine(Desktop& desktop) {
    QPrinter printer;
    // The return comes before set_busy, so a cancelled dialog leaves the pointer as it was.
    if (!desktop.choose_printer(printer, false))
        return;
    desktop.set_busy(true);
    (void)PlainTextPrinter::print(printer, printed_form(Form26::holder().selected_text()) + u'\n');
    desktop.set_busy(false);
}

void print_file(DosFs& fs, Desktop& desktop, const std::optional<QString>& name) {
    const PrintSource source = read_print_source(fs, name);
    // name is dereferenced only when special is true, and read_print_source sets that only for a
    // named entry.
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
