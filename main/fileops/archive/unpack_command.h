#pragma once

#include <QString>

#include <optional>

namespace zr {

struct ArchiveContext;

// zip_entpacken: the archive that the active pane's selected item names (the pane's folder
// followed by item_text), in Form7. "Die ausgewählte Datei ist kein ZIP-Archiv." unless the
// name ends with ".zip".
void unpack_selected(ArchiveContext& context, const std::optional<QString>& item_text);

// The same for the archive at archive_path, which open_target was given.
void unpack_archive(ArchiveContext& context, const QString& archive_path);

} // namespace zr
