#pragma once

#include <QString>
#include <QStringList>

namespace zr {

// The texts the pack and unpack commands show.
struct ArchiveMessages {
    static QString pack_title();
    static QString unpack_title();
    static QString nothing_selected();
    static QString packed();
    // Names what was not added, a few of them when there are many.
    static QString not_packed(const QStringList& names);
    static QString not_an_archive();
    static QString unreadable_archive();
    static QString empty_archive();
    static QString overwrite_question();
    static QString not_unpacked(const QStringList& names);
};

} // namespace zr
