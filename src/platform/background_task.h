#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace velk {

// One computation at a time on a worker thread, so that the windows go on answering while it
// runs. The computation is given a stop flag it should watch; it returns what is to be done with
// its result, which runs on the window's thread once it has ended. Starting another computation,
// Cancel and the destructor raise the flag and drop the result of the one running.
class BackgroundTask : public QObject {
 public:
  // `deliver` runs the result's function on the window's thread: the event boundary that
  // reports errors. A computation that throws delivers the exception the same way.
  explicit BackgroundTask(std::function<void(const std::function<void()>&)> deliver)
      : deliver_(std::move(deliver)) {}
  using StopFlag = std::atomic<bool>;
  // Runs on the worker; the function it returns runs on the window's thread.
  using Computation = std::function<std::function<void()>(const StopFlag& stop)>;

  ~BackgroundTask() override;

  void Start(Computation computation);
  // The computation running, if any, is dropped.
  void Cancel();
  // A computation was started and its result has not been delivered or dropped yet.
  bool Running() const { return running_; }

 private:
  struct Worker {
    std::shared_ptr<StopFlag> stop;
    std::shared_ptr<std::atomic<bool>> ended;
    std::thread thread;
  };
  // Joins the workers that have ended; with `all`, every worker.
  void JoinEnded(bool all);

  std::function<void(const std::function<void()>&)> deliver_;
  std::vector<Worker> workers_;
  unsigned generation_ = 0;
  bool running_ = false;
};

}  // namespace velk
