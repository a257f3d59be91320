#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

struct zip;

namespace zr {

class ZipEntryWriter;

// Writes entries of one archive on several threads, each with its own handle on the archive
// and its own writer. Only for entries none of which lies at or below the place of another,
// so that the order they are written in changes nothing.
class ZipParallelExtraction {
public:
    struct Item {
        std::uint64_t index;
        QStringList parts; // checked by ZipEntryName
        bool folder;
    };

    // Whether some item lies at or below the place of another, so that they must be
    // written one after the other in their order.
    static bool entangled(const std::vector<Item>& items);

    // One success value per item, as ZipEntryWriter::write gives it. The calling thread
    // writes with archive and writer; each of further threads with a handle of its own from
    // open_handle (called on that thread), which it discards at the end.
    static std::vector<char> run(zip* archive, ZipEntryWriter& writer, unsigned further,
                                 const std::function<zip*()>& open_handle,
                                 const std::vector<Item>& items, const QString& target_host,
                                 const QByteArray& password);
};

} // namespace zr
