// event_dispatch.cpp
// The event dispatcher of the telemetry service: subscribers register for
// event kinds, the dispatcher queues events and delivers them in order of
// priority. Lines here are often long: the formatter wraps them.

#include "event_dispatch.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace telemetry
{
namespace events
{

// Carries a numeric code next to the message; deliverOne rethrows subscriber errors with a code of
// 100 or more and only logs the others.
class DispatchError : public std::runtime_error
{
public:
    explicit DispatchError(const std::string& what, int code = 0)
        : std::runtime_error(what),
          code_(code)
    {
    }
    int code() const
    {
        return code_;
    }

private:
    int code_;
};

// LaterFirst compares these values as numbers, so a higher number is delivered earlier.
enum Priority
{
    PriorityLow = 0,
    PriorityNormal = 1,
    PriorityHigh = 2,
    PriorityCritical = 3
};

struct Event
{
    Event()
        : kind(0),
          priority(PriorityNormal),
          sequence(0),
          payload()
    {
    }
    Event(int k, Priority p, const std::string& data)
        : kind(k),
          priority(p),
          sequence(0),
          payload(data)
    {
    }

    int kind;
    Priority priority;
    // Set by Dispatcher::post from a counter, so any value supplied by the caller is overwritten.
    unsigned long sequence;
    std::string payload;
};

// The dispatcher stores plain pointers to subscribers and never deletes them; each subscriber must
// stay alive while it is subscribed.
class Subscriber
{
public:
    virtual ~Subscriber()
    {
    }
    // Checked again on each delivery, even though subscriptions are already grouped by kind.
    virtual bool accepts(int kind) const = 0;
    virtual void deliver(const Event& event) = 0;
    virtual const char* name() const
    {
        return "anonymous";
    }
};

// Orders events by priority first, then by the order they were posted in.
struct LaterFirst
{
    // Returns true when a is delivered after b: it has a lower priority, or the same priority and
    // a later sequence. For example, Normal #5 against Normal #3 gives true.
    bool operator()(const Event& a, const Event& b) const
    {
        if (a.priority != b.priority)
            return a.priority < b.priority;
        return a.sequence > b.sequence;
    }
};

class Dispatcher
{
public:
    typedef std::list<Subscriber*> SubscriberList;
    // Maps each event kind to its subscribers, in the order they subscribed.
    typedef std::map<int, SubscriberList> SubscriberMap;

    Dispatcher();
    ~Dispatcher();

    void subscribe(int kind, Subscriber* subscriber);
    bool unsubscribe(int kind, Subscriber* subscriber);
    void post(const Event& event);
    // A negative limit delivers until the queue is empty.
    int deliverPending(int limit = -1);
    std::size_t pending() const
    {
        return queue_.size();
    }

    // QF-FORMAT-OFF
    // The statistics are read by the monitoring page through offsets; keep
    // their order and their layout as they are.
    unsigned long   m_posted;        // events accepted by post()
    // Counts each successful deliver() call, so one event with three subscribers adds 3.
    unsigned long   m_delivered;     // deliveries, one per subscriber
    // Counts events whose kind has no subscribers, once per event.
    unsigned long   m_dropped;       // events nobody wanted
    unsigned long   m_failures;      // subscribers that threw
    // QF-FORMAT-ON

private:
    // Declared but never defined, which makes the dispatcher non-copyable.
    Dispatcher(const Dispatcher&);
    Dispatcher& operator=(const Dispatcher&);

    void deliverOne(const Event& event);
    void logFailure(const Subscriber& subscriber, const Event& event, const std::string& reason,
                    bool rethrown) const;

    SubscriberMap subscribers_;
    // Kept sorted by post, so the front is always the next event to deliver.
    std::deque<Event> queue_;
    // Starts at 1 and grows with each post, which gives FIFO order within the same priority.
    unsigned long nextSequence_;
    // Set while deliverPending runs, so that a nested call is detected.
    bool delivering_;
};

Dispatcher::Dispatcher()
    : m_posted(0),
      m_delivered(0),
      m_dropped(0),
      m_failures(0),
      nextSequence_(1),
      delivering_(false)
{
}

Dispatcher::~Dispatcher()
{
    // Subscribers are owned by their modules; only the lists go.
    subscribers_.clear();
}

void Dispatcher::subscribe(int kind, Subscriber* subscriber)
{
    if (subscriber == 0)
        throw DispatchError("subscribe: null subscriber", 1);
    // operator[] creates an empty list for a new kind; subscribing the same pointer twice for one
    // kind is ignored.
    SubscriberList& list = subscribers_[kind];
    for (SubscriberList::const_iterator it = list.begin(); it != list.end(); ++it)
        if (*it == subscriber)
            return; // already there
    list.push_back(subscriber);
}

bool Dispatcher::unsubscribe(int kind, Subscriber* subscriber)
{
    SubscriberMap::iterator found = subscribers_.find(kind);
    if (found == subscribers_.end())
        return false;
    SubscriberList& list = found->second;
    const std::size_t before = list.size();
    // std::list::remove removes every element equal to the pointer.
    list.remove(subscriber);
    if (list.empty())
        subscribers_.erase(found);
    return before != list.size() || list.empty();
}

void Dispatcher::post(const Event& event)
{
    Event queued(event);
    queued.sequence = nextSequence_++;
    // Insert in order: the queue is short, a linear walk is cheap enough.
    std::deque<Event>::iterator at = queue_.begin();
    LaterFirst later;
    // Skips every event that goes before the new one and inserts it at the first that goes after.
    // Posting High #3 into [Critical #1, Normal #2] gives [Critical #1, High #3, Normal #2]; an
    // equal priority goes after the existing ones.
    while (at != queue_.end() && !later(*at, queued))
        ++at;
    queue_.insert(at, queued);
    ++m_posted;
}

int Dispatcher::deliverPending(int limit)
{
    // Nested delivery is refused with code 2; subscribers may call post, and those events are
    // delivered later by the running loop.
    if (delivering_)
        throw DispatchError("deliverPending called from inside a delivery; post the event instead",
                            2);
    delivering_ = true;
    int count = 0;
    try
    {
        // For example, limit 2 with 5 queued events delivers 2 and leaves 3 queued.
        while (!queue_.empty() && (limit < 0 || count < limit))
        {
            // The event is copied and popped before delivery, so an event that throws is not
            // delivered again, and posts made during delivery do not disturb it.
            Event event = queue_.front();
            queue_.pop_front();
            deliverOne(event);
            ++count;
        }
    }
    catch (...)
    {
        // Clears the flag before rethrowing, so later calls to deliverPending still work.
        delivering_ = false;
        throw;
    }
    delivering_ = false;
    return count;
}

void Dispatcher::deliverOne(const Event& event)
{
    SubscriberMap::iterator found = subscribers_.find(event.kind);
    if (found == subscribers_.end() || found->second.empty())
    {
        ++m_dropped;
        return;
    }
    // Copy: a subscriber may unsubscribe itself while it is being called.
    const SubscriberList receivers = found->second;
    // Iterates over the copy, so subscribers that unsubscribe or subscribe during delivery change
    // only later events.
    for (SubscriberList::const_iterator it = receivers.begin(); it != receivers.end(); ++it)
    {
        Subscriber& subscriber = **it;
        if (!subscriber.accepts(event.kind))
            continue;
        try
        {
            subscriber.deliver(event);
            ++m_delivered;
        }
        catch (const DispatchError& error)
        {
            ++m_failures;
            // An error code of 100 or more is logged as rethrown and then ends the whole delivery,
            // skipping the remaining subscribers and events. A lower code, such as the forwarder's
            // 7, is only logged, and the loop goes on.
            logFailure(subscriber, event, error.what(), error.code() >= 100);
            if (error.code() >= 100)
                throw;
        }
        catch (const std::exception& error)
        {
            // Other standard exceptions are logged and skipped; exceptions not derived from
            // std::exception are not caught here.
            ++m_failures;
            logFailure(subscriber, event, error.what(), false);
        }
    }
}

void Dispatcher::logFailure(const Subscriber& subscriber, const Event& event,
                            const std::string& reason, bool rethrown) const
{
    std::ostringstream line;
    line << "subscriber " << subscriber.name() << " failed on event " << event.kind << " (sequence "
         << event.sequence << "): " << reason << (rethrown ? " [rethrown]" : "");
    // Builds a single warning line that names the subscriber, the event kind and its sequence.
    writeLog(LogWarning, line.str());
}

/////////////////////////////////////////////////////////////////////////////
// Subscribers of the service itself

class CounterSubscriber : public Subscriber
{
public:
    explicit CounterSubscriber(int kind)
        : kind_(kind),
          seen_(0)
    {
    }

    bool accepts(int kind) const
    {
        return kind == kind_;
    }
    void deliver(const Event&)
    {
        ++seen_;
    }
    const char* name() const
    {
        return "counter";
    }
    int seen() const
    {
        return seen_;
    }

private:
    int kind_;
    int seen_;
};

class ForwardingSubscriber : public Subscriber
{
public:
    ForwardingSubscriber(Dispatcher& target, int fromKind, int toKind, Priority priority)
        : target_(target),
          fromKind_(fromKind),
          toKind_(toKind),
          priority_(priority)
    {
    }

    bool accepts(int kind) const
    {
        return kind == fromKind_;
    }

    void deliver(const Event& event)
    {
        if (event.payload.size() > maxPayload)
            throw DispatchError("payload too large to forward: "
                              + event.payload.substr(0, 16)
                              + "...",
                                7);
        // Posts a new event with the forwarder's kind and priority; when the target is the
        // dispatcher that is delivering, the running deliverPending loop also delivers it.
        target_.post(Event(toKind_, priority_, event.payload));
    }

    const char* name() const
    {
        return "forwarder";
    }

    static const std::size_t maxPayload = 4096;

private:
    // A reference, so the target dispatcher must outlive the forwarder.
    Dispatcher& target_;
    int fromKind_, toKind_;
    Priority priority_;
};

class BatchingSubscriber : public Subscriber
{
public:
    // A batchSize of 0 is treated as 1; flush may be null, and then payloads are collected and
    // discarded.
    BatchingSubscriber(int kind, std::size_t batchSize,
                       void (*flush)(const std::vector<std::string>& batch, void* context),
                       void* context)
        : kind_(kind),
          batchSize_(batchSize ? batchSize : 1),
          flush_(flush),
          context_(context)
    {
        batch_.reserve(batchSize_);
    }

    // Flushes any partial batch, so payloads collected since the last flush are not lost.
    ~BatchingSubscriber()
    {
        if (!batch_.empty() && flush_)
            flush_(batch_, context_);
    }

    bool accepts(int kind) const
    {
        return kind == kind_;
    }

    void deliver(const Event& event)
    {
        batch_.push_back(event.payload);
        // With batchSize 3, the third payload triggers the flush and the batch is cleared for the
        // next three.
        if (batch_.size() >= batchSize_)
        {
            if (flush_)
                flush_(batch_, context_);
            batch_.clear();
        }
    }

private:
    int kind_;
    std::size_t batchSize_;
    void (*flush_)(const std::vector<std::string>& batch, void* context);
    void* context_;
    std::vector<std::string> batch_;
};

} // namespace events

namespace
{

events::Dispatcher* g_dispatcher = 0;

void flushToLog(const std::vector<std::string>& batch, void* context)
{
    // The context is the prefix string passed to BatchingSubscriber, written in front of every
    // payload.
    const char* prefix = static_cast<const char*>(context);
    for (std::vector<std::string>::const_iterator it = batch.begin(); it != batch.end(); ++it)
        writeLog(LogInfo, std::string(prefix) + *it);
}

}

// Returns false while a dispatcher already exists; otherwise creates it and subscribes the audit
// batcher and the escalation forwarder.
bool startEvents(int maxBatch)
{
    if (g_dispatcher != 0)
        return false;
    g_dispatcher = new events::Dispatcher;
    // Static, so the prefix pointer given to the batcher stays valid after this function returns.
    static char auditPrefix[] = "audit: ";
    // A maxBatch of zero or less falls back to batches of 32.
    const std::size_t batchSize = maxBatch > 0 ? static_cast<std::size_t>(maxBatch) : 32u;
    // Function-level statics are built on the first call only; their arguments on any later call
    // are not used.
    static events::BatchingSubscriber audit(EventAudit, batchSize, &flushToLog, auditPrefix);
    static events::ForwardingSubscriber escalate(*g_dispatcher,
                                                 EventThresholdExceeded,
                                                 EventAlarm,
                                                 events::PriorityCritical);
    g_dispatcher->subscribe(EventAudit, &audit);
    g_dispatcher->subscribe(EventThresholdExceeded, &escalate);
    return true;
}

void stopEvents()
{
    if (g_dispatcher)
    {
        try
        {
            // Drains every queued event before the dispatcher is deleted; a rethrown subscriber
            // error is logged, and the events still queued are lost.
            g_dispatcher->deliverPending();
        }
        catch (const std::exception& e)
        {
            writeLog(LogError, std::string("events lost at shutdown: ") + e.what());
        }
        delete g_dispatcher;
        // Reset to 0, so that startEvents can create a new dispatcher.
        g_dispatcher = 0;
    }
}

} // namespace telemetry
