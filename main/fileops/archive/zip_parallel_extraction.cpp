/*
 * Writes entries of one archive on several threads. entangled first checks that the items can be
 * written in any order: it joins each item's parts with "/" and rejects duplicate places and any
 * place below a non-folder item. run shares the items out in batches of 16 under a mutex, taken
 * alternately from the front and the back. The calling thread writes with its own handle and
 * writer, and each extra thread writes with a handle and writer of its own. Every thread stores
 * results only at its own indices in one shared vector.
 */
#include "zip_parallel_extraction.h"

#include "main/fileops/archive/zip_entry_writer.h"

#include <QSet>

#include <mutex>
#include <thread>
#include <zip.h>

namespace zr {

namespace {

// Items handed to a thread at a time: neighbours share a folder the writer keeps open.
constexpr std::size_t batch = 16;

} // namespace

// Example: a file "A" with "A/B" is entangled, because the prefix "A" is a non-folder. Two items
// both at "A" are entangled as well. A folder "A" with "A/B" is not.
bool ZipParallelExtraction::entangled(const std::vector<Item>& items) {
    std::vector<QString> places;
    places.reserve(items.size());
    for (const Item& item : items)
        places.push_back(item.parts.join(u'/'));
    // The views point into places, which outlives both sets.
    QSet<QStringView> seen;
    QSet<QStringView> non_folders;
    seen.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (seen.contains(places[i]))
            return true;
        seen.insert(places[i]);
        if (!items[i].folder)
            non_folders.insert(places[i]);
    }
    for (const QString& place : places)
        for (qsizetype slash = place.indexOf(u'/'); slash >= 0;
             slash = place.indexOf(u'/', slash + 1))
            if (non_folders.contains(QStringView(place).left(slash)))
                return true;
    return false;
}

std::vector<char> ZipParallelExtraction::run(zip* archive, ZipEntryWriter& writer, unsigned further,
                                             const std::function<zip*()>& open_handle,
                                             const std::vector<Item>& items,
                                             const QString& target_host,
                                             const QByteArray& password) {
    // char rather than bool, so threads writing neighbouring results never share bits of one byte.
    std::vector<char> written(items.size(), 0);
    // Threads take batches from both ends, so that they rarely write into one folder at a time.
    std::mutex taking;
    std::size_t front = 0;
    std::size_t back = items.size();
    // Example with 40 items: the front takes 0 to 16 and the back takes 24 to 40. The next take
    // gets 16 to 24 with count 8, and after that take returns false.
    const auto take = [&](bool from_back, std::size_t& start, std::size_t& end) {
        std::lock_guard lock(taking);
        const std::size_t count = std::min(batch, back - front);
        if (count == 0)
            return false;
        if (from_back) {
            back -= count;
            start = back;
        } else {
            start = front;
            front += count;
        }
        end = start + count;
        return true;
    };
    const auto work = [&](zip* handle, ZipEntryWriter& own_writer, bool from_back) {
        std::size_t start = 0;
        std::size_t end = 0;
        while (take(from_back, start, end)) {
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
    threads.reserve(further);
    // The first extra thread and every second one after it take from the back, while the calling
    // thread takes from the front.
    for (unsigned i = 0; i < further; ++i)
        threads.emplace_back([&work, &open_handle, from_back = i % 2 == 0] {
            // Without a handle of its own the thread leaves the work to the others.
            zip* handle = open_handle();
            if (!handle)
                return;
            ZipEntryWriter own_writer;
            work(handle, own_writer, from_back);
            zip_discard(handle);
        });
    // The calling thread works as well, so run also finishes with further 0, or when no extra
    // handle opens.
    work(archive, writer, false);
    // Joining before returning keeps the captured locals and written alive while the threads use
    // them.
    for (std::thread& thread : threads)
        thread.join();
    return written;
}

} // namespace zr
