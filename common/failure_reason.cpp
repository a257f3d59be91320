/*
 * Turns an ErrorCode into a short German reason for the program's own messages.
 */
#include "failure_reason.h"

namespace zr {

QString failure_reason(ErrorCode code) {
    switch (code) {
    case ErrorCode::none:
        // none has no reason, so it gives an empty string rather than a number.
        return {};
    case ErrorCode::out_of_memory:
        return QStringLiteral("Nicht genügend Arbeitsspeicher");
    case ErrorCode::bad_file_name:
        return QStringLiteral("Ungültiger Dateiname");
    case ErrorCode::file_not_found:
        return QStringLiteral("Datei nicht gefunden");
    case ErrorCode::device_io:
        return QStringLiteral("Lese- oder Schreibfehler");
    case ErrorCode::file_exists:
        return QStringLiteral("Datei existiert bereits");
    case ErrorCode::disk_full:
        return QStringLiteral("Datenträger ist voll");
    case ErrorCode::input_past_end:
        return QStringLiteral("Die Datei endet zu früh");
    case ErrorCode::bad_drive:
        return QStringLiteral("Laufwerk nicht vorhanden");
    case ErrorCode::permission_denied:
        return QStringLiteral("Zugriff verweigert");
    case ErrorCode::disk_not_ready:
        return QStringLiteral("Datenträger nicht bereit");
    case ErrorCode::rename_across_disks:
        return QStringLiteral("Nicht über Laufwerke hinweg möglich");
    case ErrorCode::path_access:
        // path_access is also the fallback for unlisted errno values, so its text names several
        // causes at once.
        return QStringLiteral("Schreibgeschützt, belegt oder keine gewöhnliche Datei");
    case ErrorCode::path_not_found:
        return QStringLiteral("Pfad nicht gefunden");
    case ErrorCode::bad_file_format:
        return QStringLiteral("Ungültiges Dateiformat");
    }
    // Reached only for a value outside the listed enumerators, for example one cast from a number.
    // The text then carries the number code_number gives for it, such as "Fehler 42".
    return QStringLiteral("Fehler %1").arg(code_number(code));
}

} // namespace zr
