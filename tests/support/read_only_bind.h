#pragma once

#include <QString>

namespace zr::test {

// A host folder shown read-only at another while the object lives: a bind mount, then a
// read-only remount. Mounting needs root; a test checks mounted() and skips with reason().
class ReadOnlyBind {
public:
    ReadOnlyBind(const QString& from, const QString& onto);
    ~ReadOnlyBind();
    ReadOnlyBind(const ReadOnlyBind&) = delete;
    ReadOnlyBind& operator=(const ReadOnlyBind&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted.
    QString reason() const { return m_reason; }

private:
    QString m_onto;
    bool m_bound = false;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace zr::test
