#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <exception>

#include "app/main_window.h"
#include "app/qt_application.h"

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  // Qt adopts the user's locale; numbers are read and written with "." everywhere.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("VELK"));
  QApplication::setQuitOnLastWindowClosed(false);
  try {
    velk::Application application;
    application.ffrequency->show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("VELK"), QString::fromUtf8(error.what()));
    return 1;
  }
}
