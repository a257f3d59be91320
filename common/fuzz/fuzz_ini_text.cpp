// Any bytes as the settings store's file: every value the programs read, and a put of each
// that must change that value alone and come back the same from the written file.
#include "common/ini_text.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Name {
    const char* section;
    const char* key;
};

// The values the five programs read and write.
constexpr Name names[] = {
    {"boot", "dir"},      {"boot", "windir"},      {"themes", "current"},   {"proxy", "setting"},
    {"proxy", "proxy"},   {"proxy", "remotehost"}, {"proxy", "remoteport"}, {"drives", "C"},
    {"drives", "C.type"}, {"tools", "format"},
};

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

void check(bool condition) {
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zr;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = ini::lines_of(bytes);
    if (!lines.isEmpty())
        check(ini::lines_of(ini::bytes_of(lines)) == lines);

    std::optional<QString> before[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        before[i] = ini::find_value(lines, text(names[i].section), text(names[i].key));
        (void)ini::section_keys(lines, text(names[i].section));
    }

    // A value such as the store accepts: any text without a line break.
    const QString value = lines.isEmpty() ? QStringLiteral("C:\\Zonderel\\") : lines.constLast();
    const Name& put = names[size % std::size(names)];
    const QStringList after = ini::with_value(lines, text(put.section), text(put.key), value);
    check(ini::lines_of(ini::bytes_of(after)) == after);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::optional<QString> now =
            ini::find_value(after, text(names[i].section), text(names[i].key));
        check(&names[i] == &put ? now == value : now == before[i]);
    }
    check(ini::section_keys(after, text(put.section)).contains(text(put.key), Qt::CaseInsensitive));
    return 0;
}
