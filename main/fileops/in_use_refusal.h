#pragma once

#include <QString>
#include <QStringList>

namespace zr {

class Desktop;
class DosFs;
class EntriesInUse;

// The message that refuses a change to dos_path while the pass of that title uses it.
QString in_use_message(const QString& dos_path, const QString& pass_title);

// Whether a pass of in_use (null: none) uses one of the DOS paths; if so, the first such path
// is named in a message and the change is to be left undone.
bool refuse_if_in_use(const EntriesInUse* in_use, const DosFs& fs, Desktop& desktop,
                      const QStringList& dos_paths);

} // namespace zr
