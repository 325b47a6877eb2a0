#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Pellam {

// Streams of one kind (ITextDocStream over a copy of a text, OIndentStream
// collecting its own text) kept for reuse. Building a standard stream sets
// up its locale and buffers, which costs more than reading or writing the
// short texts that the expression passes lay out by the thousand; a stream
// taken from the pool is restarted instead, and behaves as one just built
// with the same arguments.
//
// A stream is lent for the life of a Lease and comes back to the pool when
// the lease ends, so walks nested in one another each hold streams of their
// own. The pool must outlive its leases.
template <class Stream> class StreamPool
{
public:
    class Lease
    {
    public:
        Lease(StreamPool& pool, std::unique_ptr<Stream> stream) : pool_(&pool), stream_(std::move(stream)) {}
        ~Lease()
        {
            if (!stream_)
                return;
            try
            {
                pool_->free_.push_back(std::move(stream_));
            }
            catch (...)
            {
                // Without room to keep it, the stream simply goes.
            }
        }
        Lease(Lease&& other) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        Stream& operator*() const { return *stream_; }
        Stream* operator->() const { return stream_.get(); }

    private:
        StreamPool* pool_;
        std::unique_ptr<Stream> stream_;
    };

    StreamPool() = default;
    StreamPool(const StreamPool&) = delete;
    StreamPool& operator=(const StreamPool&) = delete;

    // A stream as Stream(arguments...) would build it.
    template <class... Arguments> Lease take(const Arguments&... arguments)
    {
        if (free_.empty())
            return Lease(*this, std::make_unique<Stream>(arguments...));
        std::unique_ptr<Stream> stream = std::move(free_.back());
        free_.pop_back();
        stream->restart(arguments...);
        return Lease(*this, std::move(stream));
    }

private:
    std::vector<std::unique_ptr<Stream>> free_;
};

} // namespace Pellam
