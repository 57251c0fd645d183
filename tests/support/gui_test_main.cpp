// Entry point of the window tests: one QApplication for all of them, on the offscreen platform,
// started under a locale whose decimal separator is a comma, as a German user's would be.
//
// The offscreen platform gets three screens side by side: a desktop of 1920 x 1200 (the primary
// one, where the main window opens), a laptop of 1366 x 768 and a screen of 2560 x 1600 pixels at
// 200 % (given in its 1280 x 800 logical pixels), for the tests of the layout on each screen.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/number_locale.h"

namespace {

const char* const kScreens = R"({"screens": [
  {"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200, "dpr": 1},
  {"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768, "dpr": 1},
  {"name": "hidpi", "x": 3286, "y": 0, "width": 1280, "height": 800, "dpr": 2}
]})";

// Writes the three screens into the configuration file `path`; returns the platform option.
std::string OffscreenWithScreens(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(kScreens);
  return "offscreen:configfile=" + path.toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const QString screens = QDir::temp().filePath(
      QStringLiteral("velk-gui-test-screens-%1.json").arg(static_cast<qint64>(getpid())));
  std::string platform = OffscreenWithScreens(screens);
  std::vector<char*> arguments(argv, argv + argc);
  std::string option = "-platform";
  arguments.push_back(option.data());
  arguments.push_back(platform.data());
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  QApplication application(count, arguments.data());
  QApplication::setQuitOnLastWindowClosed(false);
  velk::UseDecimalPointForNumbers();
  const int result = RUN_ALL_TESTS();
  QFile::remove(screens);
  return result;
}
