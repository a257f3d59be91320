// Any bytes as "ST5UNST.LOG", the installation's log that the removal tool deletes by: a log
// it takes names only clean absolute paths strictly inside the installation prefix.
#include "uninstall/removal_tool/removal_log.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Any broken property ends the run through abort, which the fuzzing engine reports as a crash
// together with the input that caused it.
void check(bool condition) {
    if (!condition)
        abort();
}

void check_inside(const QString& path, const QString& prefix) {
    // The root prefix already ends in a slash, so for "/" any longer absolute path counts as
    // inside, while "/usr/local" needs "/usr/local/" and at least one more character.
    const QString folder = prefix == u"/" ? prefix : prefix + u'/';
    check(path.startsWith(folder) && path.size() > folder.size());
    check(QDir::cleanPath(path) == path);
    for (const QChar c : path)
        check(c.unicode() >= 0x20 && c.unicode() != 0x7f);
    // cleanPath keeps a ".." above the root as it is, so ".." parts are checked separately.
    check(!path.split(u'/').contains(QStringLiteral("..")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zr;
    const QByteArray log(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QString prefixes[] = {QStringLiteral("/opt/zonderel"),
                                       QStringLiteral("/usr/local"), QStringLiteral("/")};
    // The prefix is chosen by the input length so that all three are tried; for example, 7 bytes
    // gives 7 % 3 = 1, "/usr/local".
    const QString& prefix = prefixes[size % std::size(prefixes)];
    const LogCheck read = check_removal_log(log, prefix);
    if (read.refusal) {
        check(read.refusal->line >= 1 && read.refusal->line <= log.count('\n') + 1);
        return 0;
    }
    // An accepted log is never empty, because a log without lines is refused as an empty line.
    check(!read.log.files.isEmpty() || !read.log.folders.isEmpty());
    for (const QStringList* paths : {&read.log.files, &read.log.folders})
        for (const QString& path : *paths)
            check_inside(path, prefix);
    return 0;
}
