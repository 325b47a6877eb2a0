#pragma once

#include "Ui_Export.h"

namespace Ui
{

// The range, step and position of a progress bar, kept by a backend per
// control so that every backend moves the bar the same way.
class QF_UI_API ProgressState
{
public:
    // The native defaults: range 0..100, step 10, position 0.
    ProgressState() = default;

    // Keeps the position inside the new range.
    void setRange(int lower, int upper);
    void setStep(int step);
    // Clamped to the range; returns the previous position.
    int setPos(int position);
    // Advances by the step; a position past the top starts again from the
    // bottom, as the native control does (range 0..5, step 1: 5 becomes
    // 0). Returns the previous position.
    int stepIt();

    int lower() const { return lower_; }
    int upper() const { return upper_; }
    int step() const { return step_; }
    int pos() const { return pos_; }

private:
    int lower_ = 0;
    int upper_ = 100;
    int step_ = 10;
    int pos_ = 0;
};

} // namespace Ui
