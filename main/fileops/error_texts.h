#pragma once

#include <QString>

namespace zr {

// What the error dialog says of a failure: its description and the caption of the extra
// button, both empty for a code it does not know.
struct ErrorTexts {
    QString description;
    QString extra_button;
};

ErrorTexts error_texts(int code);

} // namespace zr
