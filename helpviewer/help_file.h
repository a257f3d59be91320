#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zr {

// An entry of the topic list: its title and the picture of the list item.
struct HelpTopicEntry {
    QString title;
    QString picture; // "Buch" or "Notiz"

    bool operator==(const HelpTopicEntry&) const = default;
};

// The unshifted body of a topic, each line followed by CR LF. complete is false when the
// file ended before the topic's "#e".
struct HelpTopicBody {
    QByteArray lines;
    bool complete = false;
};

// The help file "Zonderel.hlp": two list sections of title and number lines, each ended by
// a pair whose second line is "#e", then the topics, each a shifted header, shifted body
// lines and "#e". Lines end at CR LF, CR or LF; text is in the system's code page.
class HelpFile {
public:
    static constexpr const char* end_mark = "#e";

    explicit HelpFile(QByteArray content);

    // The titles of both list sections in file order; "Copyright-Informationen" of the first
    // section gets the picture "Notiz".
    QList<HelpTopicEntry> topic_list() const;
    // The number line of the first pair, read from the start of the file, whose first line is
    // the title; empty when the file ends first.
    std::optional<QString> topic_number_of(const QString& title) const;
    // The body of the first topic whose header's first and last characters, each lowered by
    // one, spell the number; empty when none does.
    std::optional<HelpTopicBody> topic(const QString& number) const;

    // The two characters a header spells; empty for a header too short or holding a byte 0.
    static std::optional<QString> header_number(const QByteArray& header);

private:
    QByteArray m_content;
};

} // namespace zr
