#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace zr::soak {

// A drive whose writes fail. The soak copies onto it and then expects only this: every source
// and every old target intact, each new target absent or whole.
class FaultMedium {
public:
    virtual ~FaultMedium() = default;

    virtual QString kind() const = 0;
    // The fault the last arm() set up.
    virtual QString fault() const = 0;
    // The same with its figures, for the report of a difference.
    virtual QString armed() const = 0;
    // The host folder the medium's drive letter maps to.
    virtual QString host_folder() const = 0;
    // Where what the medium holds can be read, also after it vanished.
    virtual QString held_folder() const { return host_folder(); }
    // Whether the medium can be used at all; otherwise why not.
    virtual bool ready() const = 0;
    virtual QString reason() const = 0;
    // Makes the next writes fail once about room bytes have gone in; false when it cannot.
    virtual bool arm(std::int64_t room) = 0;
    // Leaves the medium empty and whole again.
    virtual void disarm() = 0;
    // Whether the medium went away under the last writes; bring_back() mounts it again as it
    // was left.
    virtual bool vanished() { return false; }
    virtual void bring_back() {}
    // Whether an entry (relative to the host folder) is one the medium put there itself.
    virtual bool is_own_entry(const QString& relative) const = 0;
};

// Every faulting medium of the soak, each on a drive folder that new_drive_folder maps to a
// letter of its own. A medium of another kind is added here; random picks the faults.
std::vector<std::unique_ptr<FaultMedium>>
fault_media(const std::function<QString()>& new_drive_folder, std::mt19937_64& random);

} // namespace zr::soak
