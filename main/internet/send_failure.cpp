/*
 * Maps each send failure to the short German reason shown beside a file that was not sent.
 */
#include "send_failure.h"

namespace zr {

// Every enumerator except other has its own text; other, and any value outside the enumeration,
// falls out of the switch to the general "Übertragung fehlgeschlagen".
QString send_failure_text(SendFailure failure) {
    switch (failure) {
    case SendFailure::still_executing:
        return QString::fromUtf8("eine andere Übertragung läuft noch");
    case SendFailure::bad_operation:
        return QStringLiteral("kein Sendebefehl");
    case SendFailure::bad_address:
        return QString::fromUtf8("ungültige Serveradresse");
    case SendFailure::bad_name:
        return QString::fromUtf8("ungültiger Dateiname");
    case SendFailure::bad_login:
        return QString::fromUtf8("ungültige Anmeldedaten");
    case SendFailure::local_file:
        return QStringLiteral("Datei nicht lesbar");
    case SendFailure::login_refused:
        return QStringLiteral("Anmeldung abgelehnt");
    case SendFailure::host_not_found:
        return QStringLiteral("Server nicht gefunden");
    case SendFailure::proxy_not_found:
        return QStringLiteral("Proxy-Server nicht gefunden");
    case SendFailure::connection_failed:
        return QStringLiteral("keine Verbindung zum Server");
    case SendFailure::timed_out:
        return QString::fromUtf8("Zeitüberschreitung");
    case SendFailure::secure_connection:
        return QStringLiteral("sichere Verbindung fehlgeschlagen");
    case SendFailure::remote_refused:
        return QStringLiteral("vom Server abgelehnt");
    case SendFailure::cancelled:
        return QStringLiteral("abgebrochen");
    case SendFailure::not_tried:
        return QStringLiteral("nicht gesendet");
    case SendFailure::other:
        break;
    }
    return QString::fromUtf8("Übertragung fehlgeschlagen");
}

} // namespace zr
