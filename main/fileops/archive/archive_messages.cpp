/*
 * Supplies the fixed German texts that the pack and unpack commands show, each built by a static
 * method. The two texts that list names go through naming, which puts the heading, an empty line
 * and then at most twenty names, one per line, followed by a count of the rest.
 */
#include "archive_messages.h"

namespace zr {

namespace {

constexpr qsizetype names_shown = 20;

QString naming(const QString& first_line, const QStringList& names) {
    // Lines are separated by a carriage return alone, and the heading is followed by an empty
    // line.
    QString text = first_line + QStringLiteral("\r\r");
    text += names.mid(0, names_shown).join(u'\r');
    // For example, 25 names show the first 20 and then "... und 5 weitere"; exactly 20 names show
    // them all with no count line.
    if (names.size() > names_shown)
        text += QStringLiteral("\r... und %1 weitere").arg(names.size() - names_shown);
    return text;
}

} // namespace

QString ArchiveMessages::pack_title() {
    return QStringLiteral("Dateien packen");
}

QString ArchiveMessages::unpack_title() {
    return QStringLiteral("Dateien entpacken");
}

QString ArchiveMessages::nothing_selected() {
    return QStringLiteral("Sie haben keine Dateien ausgewählt.");
}

QString ArchiveMessages::packed() {
    return QStringLiteral("Die Dateien wurden zum ZIP-Archiv hinzugefügt.");
}

QString ArchiveMessages::not_packed(const QStringList& names) {
    return naming(QStringLiteral("Die folgenden Dateien wurden nicht zum ZIP-Archiv hinzugefügt:"),
                  names);
}

QString ArchiveMessages::not_an_archive() {
    return QStringLiteral("Die ausgewählte Datei ist kein ZIP-Archiv.");
}

QString ArchiveMessages::unreadable_archive() {
    return QStringLiteral("Die Datei kann nicht als ZIP-Archiv gelesen werden. Sie ist beschädigt "
                          "oder unvollständig.");
}

QString ArchiveMessages::empty_archive() {
    return QStringLiteral("Das ZIP-Archiv enthält keine Dateien.");
}

QString ArchiveMessages::overwrite_question() {
    return QStringLiteral("Das Zielverzeichnis enthält bereits Dateien.") + QStringLiteral("\r\r") +
           QStringLiteral("Wählen Sie 'Ok', um alle existierenden Dateien zu überschreiben.");
}

QString ArchiveMessages::not_unpacked(const QStringList& names) {
    return naming(QStringLiteral("Die folgenden Dateien wurden nicht entpackt:"), names);
}

} // namespace zr
