#pragma once

#include "Com_IDispatch.h"
#include "DevStudio_InterfaceIds.h"

// Any document of the host. An add-in only asks whether a document answers
// it; text documents answer ITextDocument as well.
class IGenericDocument : public IDispatch
{
protected:
    ~IGenericDocument() = default;
};

namespace Com
{
template <>
struct InterfaceId<IGenericDocument>
{
    static constexpr const IID& value = IID_IGenericDocument;
};
} // namespace Com
