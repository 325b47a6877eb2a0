/*
 * Characters written collect in a fixed put area, and drain moves them to the held text while
 * holding_ is set or to the target otherwise, so each call that switches mode or reads the held
 * size drains first. release splices the insertions into the held text and sends the result on in
 * one piece. Once the target refuses text, failed_ stays set: nothing more is sent, and overflow,
 * xsputn and sync report failure.
 */
#include "HoldingStreamBuf.h"

#include <cstring>

namespace {

// The put area: the writer's characters go here without a virtual call.
constexpr std::size_t areaSize = 4096;

} // namespace

HoldingStreamBuf::HoldingStreamBuf(std::streambuf* target) : target_(target), area_(areaSize)
{
    setp(area_.data(), area_.data() + area_.size());
}

HoldingStreamBuf::~HoldingStreamBuf()
{
    // Whatever is still held or collected goes out: text is never lost.
    release({});
}

void HoldingStreamBuf::hold()
{
    // Drained first, so text written before the call goes to the target rather than into the held
    // text.
    drain();
    holding_ = true;
}

std::size_t HoldingStreamBuf::heldSize()
{
    drain();
    return held_.size();
}

void HoldingStreamBuf::release(const std::vector<Insertion>& insertions)
{
    drain();
    std::string text;
    text.reserve(held_.size());
    std::size_t from = 0;
    for (const Insertion& insertion : insertions)
    {
        // An offset beyond the held text counts as its end, and one below the previous offset is
        // skipped; held "abc" with {1,"X"} and {5,"Y"} gives "aXbcY".
        const std::size_t at = insertion.offset < held_.size() ? insertion.offset : held_.size();
        if (at < from)
            continue;
        text.append(held_, from, at - from);
        text += insertion.text;
        from = at;
    }
    text.append(held_, from, std::string::npos);
    held_.clear();
    holding_ = false;
    sendToTarget(text.data(), text.size());
}

HoldingStreamBuf::int_type HoldingStreamBuf::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
    {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize HoldingStreamBuf::xsputn(const char* text, std::streamsize count)
{
    if (count <= 0)
        return 0;
    if (count > epptr() - pptr())
    {
        if (!drain())
            return 0;
        // The drained area is empty, so a piece at least as large as the whole area skips it and
        // goes on directly.
        if (count >= epptr() - pptr())
        {
            if (holding_)
                held_.append(text, static_cast<std::size_t>(count));
            else if (!sendToTarget(text, static_cast<std::size_t>(count)))
                return 0;
            return count;
        }
    }
    std::memcpy(pptr(), text, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
}

int HoldingStreamBuf::sync()
{
    if (!drain())
        return -1;
    // Held text has not reached the target yet, so there is nothing of it for the target to sync.
    if (holding_ || target_ == nullptr)
        return 0;
    return target_->pubsync();
}

bool HoldingStreamBuf::drain()
{
    const std::size_t count = static_cast<std::size_t>(pptr() - pbase());
    if (holding_)
        held_.append(pbase(), count);
    else
        sendToTarget(pbase(), count);
    setp(area_.data(), area_.data() + area_.size());
    return !failed_;
}

bool HoldingStreamBuf::sendToTarget(const char* text, std::size_t count)
{
    if (count == 0 || failed_)
        return !failed_;
    const std::streamsize size = static_cast<std::streamsize>(count);
    if (target_ == nullptr || target_->sputn(text, size) != size)
        failed_ = true;
    return !failed_;
}
