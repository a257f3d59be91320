// Any bytes as the help file: the topic list, the title lookup and every topic it names.
#include "helpviewer/help_file.h"

#include "common/rich_text.h"
#include "common/rich_text_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zr::HelpFile file(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<zr::HelpTopicEntry> list = file.topic_list();
    int looked_up = 0;
    for (const zr::HelpTopicEntry& entry : list) {
        if (++looked_up > 8)
            break;
        const std::optional<QString> number = file.topic_number_of(entry.title);
        if (!number)
            continue;
        if (const auto body = file.topic(*number))
            (void)zr::RichTextReader::read(body->lines).plain_text();
    }
    for (const char* number : {"03", "14", "16", "0", "003"})
        (void)file.topic(QString::fromLatin1(number));
    return 0;
}
