#pragma once

#include "cli/RecordWriter.h"

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A run of a file's whole records, as the file holds them, and what they came to.
struct BatchPart {
    QByteArray input;
    // The file's lines before the part's first.
    qint64 linesBefore = 0;
    QByteArray output;
    RowCounts counts;
};

// Parts of a batch, each computed by one of several threads, and given back in the order they
// were added: the output is the same whatever thread computed which part. At most a few parts
// for each thread are in flight at once, so that memory stays bounded whatever the input's size.
class BatchParts {
public:
    // What a thread does to a part, with the state it keeps from part to part; makeWork is called
    // once on each thread, on that thread.
    using Work = std::function<void(BatchPart& part)>;
    // What is done with a computed part, in order; false stops the run.
    using Written = std::function<bool(BatchPart& part)>;

    BatchParts(int threads, std::function<Work()> makeWork, Written written);
    // How many parts are in flight at most with that many threads.
    static std::size_t inFlightFor(int threads);
    // Stops the threads: each computes no part after the one it is computing.
    ~BatchParts();
    BatchParts(const BatchParts&) = delete;
    BatchParts& operator=(const BatchParts&) = delete;

    // Hands the part on, once fewer parts than the limit are in flight (the first are given to
    // written as they are done). False once written returned false.
    bool add(BatchPart part);
    // Gives every part still in flight to written, in order. False once written returned false.
    bool finish();

private:
    struct Slot {
        BatchPart part;
        bool done = false;
    };

    void computeParts(const std::function<Work()>& makeWork);
    // Waits for the first part in flight, then gives it to written.
    bool writeFirst();

    Written written;
    std::size_t limit;
    std::mutex mutex;
    std::condition_variable partWaiting;
    std::condition_variable partDone;
    // Every part in flight, in order; those no thread has taken yet.
    std::deque<std::unique_ptr<Slot>> inFlight;
    std::deque<Slot*> waiting;
    bool stopping = false;
    bool failed = false;
    std::vector<std::thread> threads;
};
