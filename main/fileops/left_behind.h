#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace zr {

// An entry inside a copied folder that the pass could not copy, and why.
struct LeftBehind {
    QString path; // the source, as a DOS path
    QString reason;
    bool folder = false; // a folder the walk could not read, with all it holds
};

// How many of them the message names; the rest it only counts.
constexpr qsizetype left_behind_named = 5;

// The one message after a pass whose folder copies left entries behind: how many, and the
// first few with their reasons. Empty when nothing was left behind.
std::optional<QString> left_behind_message(const QList<LeftBehind>& left);

} // namespace zr
