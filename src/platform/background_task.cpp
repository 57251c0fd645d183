/*
 * Runs each computation on its own std::thread and queues its result to this object's thread with
 * invokeMethod. Every Start and Cancel increases generation_, and a queued result whose generation
 * is no longer current is dropped. Because of this, an earlier result is discarded even if it was
 * already posted. Threads that have ended are joined at the next Start; the destructor raises
 * every stop flag and joins all threads.
 */
#include "platform/background_task.h"

#include <exception>
#include <utility>

namespace velk {

BackgroundTask::~BackgroundTask() {
  // Flags are raised before joining, so no worker posts a result to an object about to be gone.
  Cancel();
  JoinEnded(true);
}

void BackgroundTask::Start(Computation computation) {
  Cancel();
  // Only ended threads are joined here, so Start never waits for a cancelled computation; its
  // thread stays in workers_ until a later call.
  JoinEnded(false);
  const unsigned generation = ++generation_;
  running_ = true;
  // The flags sit behind shared pointers so that the thread's copies stay valid when workers_
  // reallocates.
  Worker worker{std::make_shared<StopFlag>(false), std::make_shared<std::atomic<bool>>(false), {}};
  worker.thread = std::thread([this, generation, computation = std::move(computation),
                               stop = worker.stop, ended = worker.ended] {
    std::function<void()> deliver;
    std::exception_ptr failure;
    try {
      deliver = computation(*stop);
    } catch (...) {
      failure = std::current_exception();
    }
    // A task destroyed meanwhile raised the flag and waits for this thread before it goes, so
    // `this` is alive whenever the flag is down.
    if (!stop->load()) {
      QMetaObject::invokeMethod(
          this,
          [this, generation, deliver = std::move(deliver), failure] {
            // Drops the result of a computation that was cancelled or replaced after it posted.
            if (generation != generation_) return;
            running_ = false;
            if (failure) {
              deliver_([failure] { std::rethrow_exception(failure); });
            } else if (deliver) {
              deliver_(deliver);
            }
          },
          Qt::QueuedConnection);
    }
    ended->store(true);
  });
  workers_.push_back(std::move(worker));
}

void BackgroundTask::Cancel() {
  for (Worker& worker : workers_) worker.stop->store(true);
  // Raising the generation discards results that are already queued.
  ++generation_;
  running_ = false;
}

void BackgroundTask::JoinEnded(bool all) {
  std::erase_if(workers_, [all](Worker& worker) {
    // Without `all`, threads still running are kept in workers_; joined ones are removed.
    if (!all && !worker.ended->load()) return false;
    worker.thread.join();
    return true;
  });
}

}  // namespace velk
