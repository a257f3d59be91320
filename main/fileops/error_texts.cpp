/*
 * Maps an error number to the texts of the error dialog: a German description and, for write
 * errors, bad areas and a full disk, the caption of an extra button.
 */
#include "error_texts.h"

namespace zr {

ErrorTexts error_texts(int code) {
    // The write-error and bad-area cases share this disk-check caption.
    const QString check_disk = QStringLiteral("&Datenträger prüfen");
    switch (code) {
    case 7:
        return {QStringLiteral("Nicht genügend Arbeitsspeicher."), {}};
    case 53:
        return {QStringLiteral("Pfad oder Datei nicht gefunden."), {}};
    case 57:
        return {QStringLiteral("Fehler beim Schreiben auf Datenträger."), check_disk};
    case 61:
        return {QStringLiteral("Datenträger ist voll."), QStringLiteral("&Speicher freigeben")};
    case 70:
        return {QStringLiteral("Zugriff verweigert oder Diskette schreibgeschützt."), {}};
    case 71:
        return {QStringLiteral("Diskette nicht bereit"), {}};
    case 72:
        return {QStringLiteral("Datenträger enthält fehlerhafte Speicherbereiche."), check_disk};
    case 75:
        return {QStringLiteral("Fehler beim Zugriff auf Pfad/Datei."), {}};
    // Any other number gets both texts empty.
    default:
        return {};
    }
}

} // namespace zr
