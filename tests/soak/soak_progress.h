#pragma once

#include "main/fileops/copy_progress.h"

#include <QList>

#include <random>

namespace zr::soak {

// The progress window: shows nothing, answers the error dialog with a repeat now and then.
class SoakProgress final : public CopyProgress {
public:
    explicit SoakProgress(std::mt19937_64& random) : m_random(random) {}

    void show_paths(const QString&, const QString&) override {}
    void set_progress(int) override {}
    bool cancel_requested() const override { return false; }
    bool ask_to_repeat(int code) override {
        codes.append(code);
        // A repeat meets the same fault again, so the next answer declines.
        const bool repeat = !m_repeated && std::uniform_int_distribution<int>(0, 4)(m_random) == 0;
        m_repeated = repeat;
        return repeat;
    }
    // The soak's trees hold no mount points.
    bool may_cross_into(const QByteArray&) override { return false; }

    QList<int> codes;

private:
    std::mt19937_64& m_random;
    bool m_repeated = false;
};

} // namespace zr::soak
