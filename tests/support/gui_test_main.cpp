// Entry point of the window tests: one QApplication for all of them, on the offscreen platform,
// started under a locale whose decimal separator is a comma, as a German user's would be.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/number_locale.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  velk::UseDecimalPointForNumbers();
  return RUN_ALL_TESTS();
}
