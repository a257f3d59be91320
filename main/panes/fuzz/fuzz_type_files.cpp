// Any bytes as a registered type's ".flt" file and as a web-type file "*.ft" + number: the
// listing classifies names by what a type file holds, and a type file the program writes back
// (a new icon) must read back the same.
#include "main/panes/entry_classification.h"
#include "main/panes/registered_types.h"
#include "main/panes/type_file.h"
#include "main/panes/web_type_files.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zr;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The listing passes over a larger file without reading it.
    if (bytes.size() <= TypeFile::max_file_size) {
        const Result<TypeFile> type = TypeFile::parse(bytes);
        if (type) {
            const Result<TypeFile> again = TypeFile::parse(type->bytes());
            check(again && again->extension == type->extension && again->program == type->program &&
                  again->icon_key == type->icon_key);
            RegisteredTypes table;
            check(table.append({type->extension, QStringLiteral("Typ"), type->icon_key}));
            for (const char* name : {"brief.doc", "BILD.BMP", "ohne", ""})
                (void)classify_entry(QString::fromLatin1(name), table);
            (void)classify_entry(type->extension, table);
            (void)TypeFile::stored_program(type->program);
        }
    }

    if (bytes.size() <= WebTypeFiles::max_file_size) {
        const WebTypeFiles::Lines lines = WebTypeFiles::parse(bytes);
        check(!lines.extension.contains(u'\n') && !lines.program.contains(u'\n'));
    }
    return 0;
}
