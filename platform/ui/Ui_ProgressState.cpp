#include "Ui_ProgressState.h"

#include <algorithm>

namespace Ui
{

void ProgressState::setRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = std::max(lower, upper);
    pos_ = std::clamp(pos_, lower_, upper_);
}

void ProgressState::setStep(int step)
{
    step_ = step;
}

int ProgressState::setPos(int position)
{
    const int previous = pos_;
    pos_ = std::clamp(position, lower_, upper_);
    return previous;
}

int ProgressState::stepIt()
{
    const int previous = pos_;
    // The positions lower..upper form a cycle, so that a bar that counts
    // more stages than its range starts over instead of sticking at full.
    const long long span = static_cast<long long>(upper_) - lower_ + 1;
    long long offset = (static_cast<long long>(pos_) - lower_ + step_) % span;
    if (offset < 0)
        offset += span;
    pos_ = static_cast<int>(lower_ + offset);
    return previous;
}

} // namespace Ui
