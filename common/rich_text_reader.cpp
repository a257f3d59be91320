#include "rich_text_reader.h"

#include "common/windows1252.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace zr {

namespace {

using namespace std::string_view_literals;

// Where a group's characters go: into the text, nowhere, into a font name or into the colour
// table.
enum class Destination { text, skip, font_table, colour_table };

// What a group carries and hands down to the groups inside it.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Font number as set by \f; it is looked up in the font table only when the run is flushed.
    int font = -1; // -1: the default font of \deff
    int half_points = 24;
    // Index into the colour table; index 0, and indices past the table, give a run with no colour.
    int colour = 0; // 0: automatic
    RichTextAlignment alignment = RichTextAlignment::left;
    QList<int> tab_stops;
    int unicode_skip = 1;
    Destination destination = Destination::text;
};

// A longer control word gets an empty name and so matches nothing.
constexpr qsizetype max_word_letters = 32;
// Parameters saturate here, so the digit loop never overflows int.
constexpr int parameter_limit = 999'999'999;
// The sizes the rich-text box can show, in half points.
constexpr int min_half_points = 2;
constexpr int max_half_points = 3276;
constexpr int max_unicode_skip = 255;
constexpr int max_tab_stops = 64;
constexpr int max_tab_position = 31680; // 22 inches

// Groups whose content is never text: skipped whole.
// clang-format off
constexpr std::array skipped_destinations = {
    "aftncn"sv, "aftnsep"sv, "aftnsepc"sv, "annotation"sv, "atnauthor"sv, "atnid"sv,
    "author"sv, "bkmkend"sv, "bkmkstart"sv, "buptim"sv, "category"sv, "comment"sv,
    "company"sv, "creatim"sv, "datafield"sv, "datastore"sv, "doccomm"sv, "docvar"sv,
    "fldinst"sv, "filetbl"sv, "footer"sv, "footerf"sv, "footerl"sv, "footerr"sv,
    "footnote"sv, "ftncn"sv, "ftnsep"sv, "ftnsepc"sv, "generator"sv, "header"sv,
    "headerf"sv, "headerl"sv, "headerr"sv, "info"sv, "keywords"sv, "latentstyles"sv,
    "listoverridetable"sv, "listtable"sv, "nonshppict"sv, "object"sv, "objdata"sv,
    "operator"sv, "pgdsctbl"sv, "pict"sv, "pn"sv, "printim"sv, "private"sv, "revtbl"sv,
    "revtim"sv, "rsidtbl"sv, "rxe"sv, "shpinst"sv, "sp"sv, "stylesheet"sv, "subject"sv,
    "tc"sv, "template"sv, "themedata"sv, "title"sv, "txe"sv, "xe"sv, "xmlnstbl"sv,
};

constexpr std::array underline_words = {
    "uld"sv, "uldash"sv, "uldashd"sv, "uldashdd"sv, "uldb"sv, "ulhwave"sv, "ulldash"sv,
    "ulth"sv, "ulw"sv, "ulwave"sv, "ululdbwave"sv,
};
// clang-format on

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (is_digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Bytes below 0x80 map to themselves; other bytes go through the Windows-1252 table one at a time.
QChar code_page_char(unsigned char byte) {
    if (byte < 0x80)
        return QChar(byte);
    return decode_windows1252(QByteArray(1, static_cast<char>(byte))).at(0);
}

// A text that holds no half of a surrogate pair on its own.
void mend_surrogates(QString& text) {
    // A high surrogate followed by a low one is kept and both are stepped over; any other
    // surrogate becomes U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

class Parser {
public:
    // The first paragraph exists from the start, so flush and paragraph_break always have one to
    // write to.
    explicit Parser(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size()) {
        m_text.paragraphs.append(RichTextParagraph{});
    }

    // Bytes before the first "{" are ignored, and the "}" that closes the outermost group ends
    // parsing, so anything after it is ignored too.
    RichText run() {
        while (m_pos < m_size) {
            const char c = m_data[m_pos++];
            if (c == '{') {
                open_group();
            } else if (c == '}') {
                close_group();
                if (m_groups.empty())
                    break;
            } else if (c == '\\') {
                control();
            } else if (!m_groups.empty()) {
                character(static_cast<unsigned char>(c));
            }
        }
        return finish();
    }

private:
    GroupState& state() { return m_groups.back(); }

    // True inside groups past the depth limit and outside all groups; nothing is recorded then.
    bool passing_over() const { return m_overflow > 0 || m_groups.empty(); }

    void open_group() {
        flush();
        m_pending_skip = 0;
        // Past max_depth only a counter is kept, so the matching braces balance without pushing
        // states.
        if (m_overflow > 0 || m_groups.size() >= std::size_t(RichTextReader::max_depth)) {
            ++m_overflow;
            return;
        }
        // A new group starts as a copy of its parent; the outermost group starts from the
        // defaults.
        m_groups.push_back(m_groups.empty() ? GroupState{} : m_groups.back());
    }

    void close_group() {
        flush();
        m_pending_skip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_groups.empty())
            return;
        // A font name not ended by ";" is still committed, under the closing group's font number.
        if (state().destination == Destination::font_table)
            commit_font();
        m_groups.pop_back();
    }

    void control() {
        if (m_pos >= m_size)
            return;
        const char first = m_data[m_pos];
        // A non-letter after the backslash forms a control symbol such as \' or \{ and takes a
        // single byte.
        if (!is_letter(first)) {
            ++m_pos;
            symbol(first);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_size && is_letter(m_data[m_pos]))
            ++m_pos;
        const qsizetype letters = m_pos - start;
        // An overlong word keeps no name, but its parameter and delimiter are still consumed.
        const std::string_view name = letters <= max_word_letters
                                          ? std::string_view(m_data + start, std::size_t(letters))
                                          : std::string_view();
        bool has_parameter = false;
        int parameter = 0;
        bool negative = false;
        // A minus counts only when a digit follows it.
        if (m_pos + 1 < m_size && m_data[m_pos] == '-' && is_digit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_size && is_digit(m_data[m_pos])) {
            has_parameter = true;
            const int digit = m_data[m_pos++] - '0';
            // The check comes before multiplying: once the value is 999999999, every further digit
            // leaves it there.
            parameter = parameter > (parameter_limit - digit) / 10 ? parameter_limit
                                                                   : parameter * 10 + digit;
        }
        if (negative)
            parameter = -parameter;
        // One space after a control word only delimits the word and is not text.
        if (m_pos < m_size && m_data[m_pos] == ' ')
            ++m_pos;
        word(name, has_parameter, parameter);
    }

    void word(std::string_view name, bool has_parameter, int parameter) {
        // \bin is handled even while passing over, so its bytes are never read as braces; the jump
        // is capped at the bytes left.
        if (name == "bin"sv) {
            // Binary data is taken as it stands, braces and backslashes included.
            if (has_parameter && parameter > 0)
                m_pos += std::min<qsizetype>(parameter, m_size - m_pos);
            return;
        }
        if (passing_over())
            return;
        if (m_pending_skip > 0) {
            --m_pending_skip;
            return;
        }
        GroupState& s = state();
        switch (s.destination) {
        case Destination::skip:
            return;
        case Destination::font_table:
            // In the font table only \f and nested skipped destinations matter; the name itself
            // arrives as characters.
            if (name == "f"sv)
                s.font = parameter;
            else if (contains(skipped_destinations, name))
                s.destination = Destination::skip;
            return;
        case Destination::colour_table:
            colour_word(name, parameter);
            return;
        case Destination::text:
            text_word(name, has_parameter, parameter);
            return;
        }
    }

    void colour_word(std::string_view name, int parameter) {
        // Components are clamped to 0 to 255 and placed as 0xRRGGBB: \red255\green128 gives
        // 0xFF8000.
        const auto component = static_cast<std::uint32_t>(std::clamp(parameter, 0, 255));
        if (name == "red"sv)
            m_colour = (m_colour & 0x00FFFFu) | component << 16;
        else if (name == "green"sv)
            m_colour = (m_colour & 0xFF00FFu) | component << 8;
        else if (name == "blue"sv)
            m_colour = (m_colour & 0xFFFF00u) | component;
        else
            return;
        // An entry that named no component is appended empty, meaning the viewer's colour.
        m_colour_defined = true;
    }

    void text_word(std::string_view name, bool has_parameter, int parameter) {
        GroupState& s = state();
        // A toggle without a parameter, or with a non-zero one, switches on: \b and \b1 switch on,
        // \b0 switches off.
        const bool on = !has_parameter || parameter != 0;
        // Flushing first makes text written before a word such as \b keep the old format. Words
        // missing from the chain, including \tx once 64 stops exist, end in special_character.
        flush();
        if (name == "par"sv || name == "sect"sv || name == "page"sv || name == "row"sv)
            paragraph_break();
        else if (name == "line"sv)
            m_pending += QChar::LineSeparator;
        else if (name == "tab"sv || name == "cell"sv)
            m_pending += QLatin1Char('\t');
        else if (name == "b"sv)
            s.bold = on;
        else if (name == "i"sv)
            s.italic = on;
        else if (name == "ul"sv || contains(underline_words, name))
            s.underline = on;
        else if (name == "ulnone"sv)
            s.underline = false;
        else if (name == "plain"sv)
            plain(s);
        else if (name == "pard"sv)
            pard(s);
        else if (name == "ql"sv)
            s.alignment = RichTextAlignment::left;
        else if (name == "tx"sv && s.tab_stops.size() < max_tab_stops)
            s.tab_stops.append(std::clamp(parameter, 0, max_tab_position));
        else if (name == "qc"sv)
            s.alignment = RichTextAlignment::center;
        else if (name == "qr"sv)
            s.alignment = RichTextAlignment::right;
        else if (name == "qj"sv)
            s.alignment = RichTextAlignment::justify;
        else if (name == "f"sv)
            s.font = has_parameter ? parameter : -1;
        else if (name == "fs"sv)
            s.half_points =
                has_parameter ? std::clamp(parameter, min_half_points, max_half_points) : 24;
        else if (name == "cf"sv)
            s.colour = parameter;
        else if (name == "deff"sv)
            m_default_font = parameter;
        else if (name == "uc"sv)
            s.unicode_skip = std::clamp(parameter, 0, max_unicode_skip);
        else if (name == "u"sv)
            unicode(parameter);
        else if (name == "fonttbl"sv)
            s.destination = Destination::font_table;
        else if (name == "colortbl"sv)
            begin_colour_table(s);
        else if (contains(skipped_destinations, name))
            s.destination = Destination::skip;
        else
            special_character(name);
    }

    void special_character(std::string_view name) {
        static const QHash<QByteArray, char16_t> characters = {
            {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
            {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
        };
        // Names missing from this table add nothing.
        const auto found = characters.constFind(QByteArray(name.data(), qsizetype(name.size())));
        if (found != characters.constEnd())
            m_pending += QChar(*found);
    }

    // Resets only character formats; paragraph formats are pard's business.
    static void plain(GroupState& s) {
        s.bold = false;
        s.italic = false;
        s.underline = false;
        s.font = -1;
        s.half_points = 24;
        s.colour = 0;
    }

    static void pard(GroupState& s) {
        s.alignment = RichTextAlignment::left;
        s.tab_stops.clear();
    }

    // A new colour table discards any earlier one, so only the last table counts.
    void begin_colour_table(GroupState& s) {
        s.destination = Destination::colour_table;
        m_colours.clear();
        m_colour = 0;
        m_colour_defined = false;
    }

    void unicode(int parameter) {
        int value = parameter;
        if (value < 0 && value >= -32768)
            value += 65536;
        if (value > 0 && value <= 0xFFFF)
            append_char(QChar(char16_t(value)));
        else if (value != 0)
            append_char(QChar::ReplacementCharacter);
        m_pending_skip = state().unicode_skip;
    }

    void symbol(char c) {
        if (c == '\'') {
            // \'hh reaches character, which makes its own passing-over check. A malformed escape
            // consumes only the hex digit it found.
            const int high = m_pos < m_size ? hex_value(m_data[m_pos]) : -1;
            const int low = m_pos + 1 < m_size ? hex_value(m_data[m_pos + 1]) : -1;
            if (high < 0 || low < 0) {
                if (high >= 0)
                    ++m_pos;
                return;
            }
            m_pos += 2;
            character(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        if (passing_over())
            return;
        if (m_pending_skip > 0) {
            --m_pending_skip;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(static_cast<unsigned char>(c));
            return;
        case '~':
            append_char(QChar::Nbsp);
            return;
        case '_':
            append_char(QChar(char16_t(0x2011)));
            return;
        case '*':
            // \* marks an optional destination; this reader skips its whole group.
            flush();
            state().destination = Destination::skip;
            return;
        case '\r':
        case '\n':
            // A backslash before a line end acts as \par, but only in text.
            if (state().destination == Destination::text)
                paragraph_break();
            return;
        default:
            return; // \- and the rest show nothing
        }
    }

    // A byte of text, raw or written as \'hh.
    void character(unsigned char byte) {
        if (passing_over())
            return;
        if (m_pending_skip > 0) {
            --m_pending_skip;
            return;
        }
        switch (state().destination) {
        case Destination::skip:
            return;
        case Destination::font_table:
            // A ";" ends a font name; control bytes are dropped from it.
            if (byte == ';')
                commit_font();
            else if (byte >= 0x20)
                m_font_name += code_page_char(byte);
            return;
        case Destination::colour_table:
            if (byte == ';') {
                // Each ";" appends one entry, so colour index n is the entry before the (n+1)th
                // ";".
                m_colours.append(m_colour_defined ? std::optional<std::uint32_t>(m_colour)
                                                  : std::nullopt);
                m_colour = 0;
                m_colour_defined = false;
            }
            return;
        case Destination::text:
            // Line ends in the source are layout of the file, not of the text.
            if (byte == '\t' || byte >= 0x20)
                m_pending += code_page_char(byte);
            return;
        }
    }

    void append_char(QChar c) {
        switch (state().destination) {
        case Destination::text:
            m_pending += c;
            return;
        case Destination::font_table:
            m_font_name += c;
            return;
        default:
            return;
        }
    }

    void commit_font() {
        const QString name = m_font_name.trimmed();
        m_font_name.clear();
        // Names are keyed by the group's \f number; a later entry with the same number replaces
        // the earlier one.
        if (!name.isEmpty() && !m_groups.empty())
            m_fonts.insert(state().font, name);
    }

    RichTextFormat current_format() {
        const GroupState& s = state();
        RichTextFormat format;
        format.bold = s.bold;
        format.italic = s.italic;
        format.underline = s.underline;
        // A run without \f uses \deff; an unknown number gives an empty family, which means the
        // viewer's font.
        format.font_family = m_fonts.value(s.font < 0 ? m_default_font : s.font);
        format.half_points = s.half_points;
        if (s.colour > 0 && s.colour < m_colours.size())
            format.colour = m_colours[s.colour];
        return format;
    }

    // Hands the text gathered since the last change of state to the current paragraph.
    void flush() {
        if (m_pending.isEmpty() || m_groups.empty())
            return;
        RichTextParagraph& paragraph = m_text.paragraphs.back();
        const RichTextFormat format = current_format();
        // A paragraph takes the alignment and tabs in force at its last flush or break.
        paragraph.alignment = state().alignment;
        paragraph.tab_stops = state().tab_stops;
        // A run whose format equals the previous run's is appended to it.
        if (!paragraph.runs.isEmpty() && paragraph.runs.back().format == format)
            paragraph.runs.back().text += m_pending;
        else
            paragraph.runs.append(RichTextRun{m_pending, format});
        m_pending.clear();
    }

    void paragraph_break() {
        flush();
        // Set even when the paragraph is empty, so a blank line keeps its alignment.
        m_text.paragraphs.back().alignment = state().alignment;
        m_text.paragraphs.back().tab_stops = state().tab_stops;
        m_text.paragraphs.append(RichTextParagraph{});
    }

    RichText finish() {
        flush();
        QList<RichTextParagraph>& paragraphs = m_text.paragraphs;
        // The closing \par of the last paragraph leaves no empty line behind it.
        if (paragraphs.size() > 1 && paragraphs.back().runs.isEmpty())
            paragraphs.removeLast();
        for (RichTextParagraph& paragraph : paragraphs)
            for (RichTextRun& run : paragraph.runs)
                mend_surrogates(run.text);
        // The parser is meant for a single run; its text is moved out.
        return std::move(m_text);
    }

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_groups;
    int m_overflow = 0;
    int m_pending_skip = 0;
    QString m_pending;
    RichText m_text;
    QHash<int, QString> m_fonts;
    int m_default_font = 0;
    QString m_font_name;
    QList<std::optional<std::uint32_t>> m_colours;
    std::uint32_t m_colour = 0;
    bool m_colour_defined = false;
};

qsizetype first_non_blank(const QByteArray& bytes) {
    qsizetype pos = 0;
    // Skips leading ASCII blanks so that RTF preceded by blank lines is still recognised.
    while (pos < bytes.size() &&
           (bytes[pos] == ' ' || bytes[pos] == '\t' || bytes[pos] == '\r' || bytes[pos] == '\n'))
        ++pos;
    return pos;
}

RichText plain_text_document(const QByteArray& bytes) {
    // CRLF, CR and LF all become paragraph breaks, and one trailing break is dropped: "a\r\n"
    // gives one paragraph, and empty bytes give one empty paragraph.
    QString text = decode_windows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    RichText document;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        RichTextParagraph paragraph;
        if (!line.isEmpty())
            paragraph.runs.append(RichTextRun{line, RichTextFormat{}});
        document.paragraphs.append(paragraph);
    }
    return document;
}

} // namespace

bool RichTextReader::is_rtf(const QByteArray& bytes) {
    // Recognised by the "{\rtf" prefix after leading blanks; the version number is not checked.
    return QByteArrayView(bytes).sliced(first_non_blank(bytes)).startsWith("{\\rtf");
}

RichText RichTextReader::read(const QByteArray& bytes) {
    if (!is_rtf(bytes))
        return plain_text_document(bytes);
    // The parser gets the bytes from the first "{" on.
    return Parser(bytes.sliced(first_non_blank(bytes))).run();
}

} // namespace zr
