#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

namespace zr {

// The search pattern of a file list box: one or more DOS wildcards separated by ";", each
// matched as enumeration matches (dos_wildcard_match). A blank pattern stands for "*.*".
// Host names in plain ASCII are matched as they come, without making a string of them.
class NamePattern {
public:
    explicit NamePattern(const QString& text = QStringLiteral("*.*"));

    bool matches(const QString& name) const;
    // name: a host name of length bytes in UTF-8.
    bool matches_host_name(const char* name, std::size_t length) const;

private:
    QStringList m_alternatives;
    // The alternatives in lower case as bytes; empty when one of them is not plain ASCII.
    QList<QByteArray> m_ascii;
};

} // namespace zr
