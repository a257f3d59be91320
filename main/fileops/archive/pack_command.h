#pragma once

namespace zr {

struct ArchiveContext;

// zip_packen: the active pane's selected entries into the archive chosen in the save dialog,
// then the message and the active pane listed again. "Sie haben keine Dateien ausgewählt."
// when nothing is selected; a message naming what was not added when anything was not; only a
// message when a copy pass uses a selected entry or the archive.
void pack_command(ArchiveContext& context);

} // namespace zr
