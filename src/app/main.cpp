/*
 * Starts the program: a Qt application using decimal points for numbers, an Application whose
 * window layout is kept in the user's settings file, an optional session file from the command
 * line, and then the event loop.
 */
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <exception>

#include "app/main_window.h"
#include "app/qt_application.h"
#include "platform/number_locale.h"

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  velk::UseDecimalPointForNumbers();
  QApplication::setOrganizationName(QStringLiteral("VELK"));
  QApplication::setApplicationName(QStringLiteral("VELK"));
  // Closing the last window does not end the program; MainWindow::closeEvent quits it itself.
  QApplication::setQuitOnLastWindowClosed(false);
  try {
    const QString layoutFile = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                         QStringLiteral("VELK"), QStringLiteral("VELK"))
                                   .fileName();
    velk::Application application(layoutFile);
    application.RestoreLayout();  // else the window stays maximised in the default layout
    // "velk FILE.velk" starts with that session once the windows are up.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) application.OpenSessionOnStart(arguments[1].toStdString());
    application.mainWindow->show();
    application.mainWindow->activateWindow();
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("VELK"), QString::fromUtf8(error.what()));
    return 1;
  }
}
