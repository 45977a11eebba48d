/*
 * Worker threads compute queued parts and may finish them in any order, while the thread calling
 * add and finish passes the results to written in the order of adding. inFlight owns each slot;
 * waiting only points at those still to be taken. The mutex covers what both sides touch, whereas
 * failed is used by the calling thread alone.
 */
#include "cli/BatchParts.h"

BatchParts::BatchParts(int threadCount, std::function<Work()> makeWork, Written written)
    : written(std::move(written))
    , limit(inFlightFor(threadCount))
{
    threads.reserve(std::size_t(threadCount));
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([this, makeWork] { computeParts(makeWork); });
}

std::size_t BatchParts::inFlightFor(int threads)
{
    // Enough that no thread waits for the next part while the first is written.
    return std::size_t(threads) + 2;
}

BatchParts::~BatchParts()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        // With nothing left waiting, a woken thread returns; a part still being computed keeps its
        // slot, which inFlight owns until after the joins.
        waiting.clear();
    }
    partWaiting.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void BatchParts::computeParts(const std::function<Work()>& makeWork)
{
    const Work work = makeWork();
    for (;;) {
        Slot* slot = nullptr;
        {
            std::unique_lock lock(mutex);
            partWaiting.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty())
                return;
            slot = waiting.front();
            waiting.pop_front();
        }
        // Outside the lock, so that parts compute in parallel; the slot stays valid because
        // writeFirst removes it only once done is set.
        work(slot->part);
        {
            const std::lock_guard lock(mutex);
            slot->done = true;
        }
        partDone.notify_all();
    }
}

bool BatchParts::writeFirst()
{
    std::unique_ptr<Slot> first;
    {
        std::unique_lock lock(mutex);
        partDone.wait(lock, [this] { return inFlight.front()->done; });
        first = std::move(inFlight.front());
        inFlight.pop_front();
    }
    failed = failed || !written(first->part);
    return !failed;
}

bool BatchParts::add(BatchPart part)
{
    while (!failed && inFlight.size() >= limit)
        writeFirst();
    if (failed)
        return false;
    auto slot = std::make_unique<Slot>();
    slot->part = std::move(part);
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(slot.get());
        inFlight.push_back(std::move(slot));
    }
    partWaiting.notify_one();
    return true;
}

bool BatchParts::finish()
{
    while (!failed && !inFlight.empty())
        writeFirst();
    return !failed;
}
