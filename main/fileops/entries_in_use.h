#pragma once

#include <QString>

#include <optional>

namespace zr {

// Tells which running or waiting pass works on a host path.
class EntriesInUse {
public:
    virtual ~EntriesInUse() = default;

    // The title of a pass that reads or writes host_path, something below it, or a folder
    // above it.
    virtual std::optional<QString> pass_using(const QString& host_path) const = 0;
};

} // namespace zr
