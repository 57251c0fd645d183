// A computation on the worker thread while the window's thread goes on answering its events: the
// result arrives on the window's thread, a newer computation or Cancel drops an older one's
// result, a failure is reported where the window reports errors, and a task destroyed while its
// computation runs stops it and waits for it.
#include "platform/background_task.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace velk {
namespace {

// The window's event boundary: runs the operation and records what it threw.
struct Reporter {
  void operator()(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const std::exception& e) {
      errors->push_back(e.what());
    }
  }
  std::vector<std::string>* errors;
};

struct BackgroundTaskFixture : ::testing::Test {
  std::vector<std::string> errors;
  BackgroundTask task{Reporter{&errors}};
};

TEST_F(BackgroundTaskFixture, TheWindowAnswersEventsWhileTheComputationRunsAndGetsItsResult) {
  // The computation waits until an event posted to the window's thread has been handled: it can
  // only end if the window answers while it runs.
  std::atomic<bool> eventHandled = false;
  QThread* resultThread = nullptr;
  int result = 0;
  task.Start([&](const BackgroundTask::StopFlag&) {
    while (!eventHandled.load()) QThread::msleep(1);
    return std::function<void()>([&] {
      resultThread = QThread::currentThread();
      result = 42;
    });
  });
  EXPECT_TRUE(task.Running());
  QTimer::singleShot(0, [&] { eventHandled = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return result == 42; }, 10000));
  EXPECT_EQ(resultThread, QCoreApplication::instance()->thread());
  EXPECT_FALSE(task.Running());
}

TEST_F(BackgroundTaskFixture, ANewerComputationOrCancelDropsTheOlderResult) {
  std::vector<int> delivered;
  std::atomic<bool> release = false;
  const auto computation = [&](int value) {
    return [&, value](const BackgroundTask::StopFlag& stop) {
      // Runs until released or told to stop.
      while (!release.load() && !stop.load()) QThread::msleep(1);
      return std::function<void()>([&, value] { delivered.push_back(value); });
    };
  };
  task.Start(computation(1));
  task.Start(computation(2));  // stops the first
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !task.Running(); }, 10000));
  QTest::qWait(20);  // nothing late arrives
  EXPECT_EQ(delivered, std::vector<int>{2});

  release = false;
  task.Start(computation(3));
  task.Cancel();
  EXPECT_FALSE(task.Running());
  release = true;
  QTest::qWait(50);
  EXPECT_EQ(delivered, std::vector<int>{2});
}

TEST_F(BackgroundTaskFixture, AFailureIsReportedAtTheWindowsEventBoundary) {
  task.Start([](const BackgroundTask::StopFlag&) -> std::function<void()> {
    throw std::runtime_error("no figures");
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.empty(); }, 10000));
  EXPECT_EQ(errors, std::vector<std::string>{"no figures"});
}

TEST(BackgroundTask, DestroyedWhileItsComputationRunsItStopsItAndWaitsForIt) {
  std::atomic<bool> stopped = false;
  std::atomic<bool> started = false;
  {
    BackgroundTask task{[](const std::function<void()>& operation) { operation(); }};
    task.Start([&](const BackgroundTask::StopFlag& stop) {
      started = true;
      while (!stop.load()) QThread::msleep(1);
      stopped = true;
      return std::function<void()>();
    });
    while (!started.load()) QThread::msleep(1);
  }
  EXPECT_TRUE(stopped.load());  // the destructor waited for the computation to end
  QTest::qWait(20);             // and nothing is delivered to the task that is gone
}

}  // namespace
}  // namespace velk
