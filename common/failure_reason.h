#pragma once

#include "error_code.h"

#include <QString>

namespace zr {

// Why something failed, in a few German words for our own messages ("Datenträger ist voll"),
// without a closing full stop; "Fehler " and the number for a code without a text of its own.
QString failure_reason(ErrorCode code);

} // namespace zr
