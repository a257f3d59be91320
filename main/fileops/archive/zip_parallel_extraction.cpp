#include "zip_parallel_extraction.h"

#include "main/fileops/archive/zip_entry_writer.h"

#include <QSet>

#include <atomic>
#include <thread>
#include <zip.h>

namespace zr {

namespace {

// Items handed to a thread at a time: neighbours share a folder the writer keeps open.
constexpr std::size_t batch = 16;

} // namespace

bool ZipParallelExtraction::entangled(const std::vector<Item>& items) {
    QSet<QString> places;
    QSet<QString> non_folders;
    places.reserve(qsizetype(items.size()));
    for (const Item& item : items) {
        const QString place = item.parts.join(u'/');
        if (places.contains(place))
            return true;
        places.insert(place);
        if (!item.folder)
            non_folders.insert(place);
    }
    for (const Item& item : items) {
        QString above;
        for (qsizetype i = 0; i + 1 < item.parts.size(); ++i) {
            if (i > 0)
                above += u'/';
            above += item.parts[i];
            if (non_folders.contains(above))
                return true;
        }
    }
    return false;
}

std::vector<char> ZipParallelExtraction::run(zip* archive, ZipEntryWriter& writer,
                                             std::vector<zip*> further,
                                             const std::vector<Item>& items,
                                             const QString& target_host,
                                             const QByteArray& password) {
    std::vector<char> written(items.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto work = [&](zip* handle, ZipEntryWriter& own_writer) {
        for (;;) {
            const std::size_t start = next.fetch_add(batch);
            if (start >= items.size())
                return;
            const std::size_t end = std::min(items.size(), start + batch);
            for (std::size_t i = start; i < end; ++i) {
                const Item& item = items[i];
                written[i] = own_writer.write(handle, item.index, target_host, item.parts,
                                              item.folder, password)
                                 ? 1
                                 : 0;
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(further.size());
    for (zip* handle : further)
        threads.emplace_back([&work, handle] {
            ZipEntryWriter own_writer;
            work(handle, own_writer);
        });
    work(archive, writer);
    for (std::thread& thread : threads)
        thread.join();
    for (zip* handle : further)
        zip_discard(handle);
    return written;
}

} // namespace zr
