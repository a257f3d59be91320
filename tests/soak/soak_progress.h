#pragma once

#include "main/fileops/copy_progress.h"
#include "main/startup/program_state.h"

#include <QList>

#include <random>

namespace zr::soak {

// The progress window: shows nothing, answers the error dialog with a repeat now and then.
class SoakProgress final : public CopyProgress {
public:
    SoakProgress(ProgramState& state, std::mt19937_64& random) : m_state(state), m_random(random) {}

    void show_paths(const QString&, const QString&) override {}
    void set_progress(int) override {}
    bool cancel_requested() const override { return false; }
    void ask_to_repeat() override {
        codes.append(m_state.error_choice);
        // A repeat meets the same fault again, so the next answer declines.
        const bool repeat = !m_repeated && std::uniform_int_distribution<int>(0, 4)(m_random) == 0;
        m_repeated = repeat;
        m_state.error_choice = repeat ? 1 : 0;
    }

    QList<int> codes;

private:
    ProgramState& m_state;
    std::mt19937_64& m_random;
    bool m_repeated = false;
};

} // namespace zr::soak
