#pragma once

#include <string>

namespace Vantle {

// The progress and cancel callback of a format run. The engine calls it
// between its stages with one of the progress texts (MSG_ANALYZING_FILE,
// MSG_FORMATTING_FILE, ...); a front end fills in the file name it knows,
// shows the message and returns false to cancel the run. This base never
// cancels, so a program without a cancel button passes it as it is.
class UpdateFunctor
{
public:
    UpdateFunctor() = default;
    UpdateFunctor(const UpdateFunctor&) = default;
    UpdateFunctor& operator=(const UpdateFunctor&) = default;
    virtual ~UpdateFunctor() = default;

    virtual bool operator()(const std::string& format)
    {
        static_cast<void>(format);
        return true;
    }
};

} // namespace Vantle
