// What the windows say of the session as a whole, through their own events: the main window's
// title names the session file and marks unsaved changes, the file dialogs start in the folder
// last used, and Quit offers to save designs no session file holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/qt_application.h"
#include "design/windows/approximation_window.h"
#include "response/windows/parameters_window.h"

namespace velk {
namespace {

constexpr char kChangedQuestion[] =
    "Designs changed since the last save are not saved.\nReally quit?";

// Runs `action` on the modal window (message box or file dialog) that opens next.
void OnNextModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr) << "nothing modal is open";
    action(modal);
  });
}

// Presses and releases the mouse on the mark of a check box.
void ClickMark(QAbstractButton* box) {
  const int middle = box->height() / 2;
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(middle, middle));
}

// Runs the event loop until the program ends it, or for at most `limitMs`; true when the program
// ended it.
bool ProgramEndsWhile(const std::function<void()>& action, int limitMs) {
  bool timedOut = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QApplication::exit(1);
  });
  limit.start(limitMs);
  QTimer::singleShot(0, action);
  const int status = QApplication::exec();
  return !timedOut && status == 0;
}

// The application started as a user starts it, with the program's working folder a folder of
// its own, so that a dialog starting there shows.
struct SessionState : ::testing::Test {
  SessionState() { QDir::setCurrent(workFolder.path()); }
  ~SessionState() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QDir::setCurrent(previousFolder);
  }
  std::unique_ptr<Application> Start(const QString& layoutFile = {}) {
    auto app = std::make_unique<Application>(layoutFile);
    app->mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app->mainWindow.get())) ADD_FAILURE() << "not shown";
    app->mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app->mainWindow.get())) ADD_FAILURE() << "no activation";
    QApplication::processEvents();
    return app;
  }
  static void Design(Application& app) {
    QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
  }
  // The title the window system shows: Qt puts "*" for "[*]" while the window is modified.
  static QString ShownTitle(Application& app) { return app.mainWindow->windowHandle()->title(); }
  QString PathOf(const char* name) const { return QDir(sessionFolder.path()).filePath(name); }

  const QString previousFolder = QDir::currentPath();
  QTemporaryDir workFolder;
  QTemporaryDir sessionFolder;
};

TEST_F(SessionState, TheTitleNamesTheSessionFileAndMarksChangesSinceItsSaveOrOpen) {
  auto app = Start();
  std::string answer;
  app->askSessionPath = [&answer](bool) { return answer; };
  EXPECT_EQ(app->mainWindow->windowTitle(), QStringLiteral("VELK[*]"));
  EXPECT_EQ(ShownTitle(*app), QStringLiteral("VELK"));

  Design(*app);
  EXPECT_TRUE(app->mainWindow->isWindowModified());
  EXPECT_EQ(ShownTitle(*app), QStringLiteral("VELK*"));

  answer = PathOf("first.velk").toStdString();
  app->mainWindow->saveSessionAsAction->trigger();
  EXPECT_FALSE(app->mainWindow->isWindowModified());
  EXPECT_EQ(app->mainWindow->windowTitle(), QString::fromUtf8("VELK \u2014 first.velk[*]"));
  EXPECT_EQ(ShownTitle(*app), QString::fromUtf8("VELK \u2014 first.velk"));

  // A plot setting counts as a change; putting it back does too, as the saved one again.
  app->mainWindow->commandActions[static_cast<std::size_t>(MenuCommand::kFrequencyResponse)]
      ->trigger();
  ClickMark(app->parametersWindow->gridCheckBox);
  QTest::mouseClick(app->parametersWindow->applyButton, Qt::LeftButton);
  EXPECT_TRUE(app->mainWindow->isWindowModified());
  EXPECT_EQ(ShownTitle(*app), QString::fromUtf8("VELK \u2014 first.velk*"));
  ClickMark(app->parametersWindow->gridCheckBox);
  QTest::mouseClick(app->parametersWindow->applyButton, Qt::LeftButton);
  EXPECT_FALSE(app->mainWindow->isWindowModified());

  // Undo of the design is a change of the designs; Redo brings back what was saved.
  app->mainWindow->undoAction->trigger();
  EXPECT_TRUE(app->mainWindow->isWindowModified());
  app->mainWindow->redoAction->trigger();
  EXPECT_FALSE(app->mainWindow->isWindowModified());

  answer = PathOf("second.velk").toStdString();
  app->mainWindow->saveSessionAsAction->trigger();
  app->approximationWindow->orderBox->setText(QStringLiteral("7"));
  Design(*app);
  ASSERT_TRUE(app->mainWindow->isWindowModified());

  // Opening a session names its file and clears the mark (unsaved designs answered Yes).
  OnNextModal(
      [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
  answer = PathOf("first.velk").toStdString();
  app->mainWindow->openSessionAction->trigger();
  EXPECT_EQ(ShownTitle(*app), QString::fromUtf8("VELK \u2014 first.velk"));
  EXPECT_FALSE(app->mainWindow->isWindowModified());
}

// Before any choice a dialog starts in the user's documents or home folder, never in the
// program's working folder; afterwards in the folder last chosen, in any dialog, also after a
// new start of the program.
TEST_F(SessionState, FileDialogsStartInTheFolderLastUsed) {
  const QString layoutFile = QDir(workFolder.path()).filePath(QStringLiteral("layout.ini"));
  const QString home = QDir::homePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const auto startFolder = [](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    EXPECT_NE(dialog, nullptr) << "no file dialog is open";
    return dialog ? QDir(dialog->directory()).absolutePath() : QString();
  };
  {
    auto app = Start(layoutFile);
    QString started;
    OnNextModal([&](QWidget* modal) {
      started = startFolder(modal);
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog == nullptr) return;
      dialog->selectFile(PathOf("kept.velk"));
      static_cast<QDialog*>(dialog)->accept();  // public there, as the OK button calls it
    });
    app->mainWindow->saveSessionAsAction->trigger();
    EXPECT_NE(started, QDir(workFolder.path()).absolutePath());
    EXPECT_TRUE(started == home || started == documents) << started.toStdString();
    ASSERT_TRUE(QFile::exists(PathOf("kept.velk"))) << "the dialog's answer was taken";

    // The picture dialog of the plot starts where the session went.
    OnNextModal([&](QWidget* modal) {
      started = startFolder(modal);
      qobject_cast<QDialog*>(modal)->reject();
    });
    app->mainWindow->responsePlot->actions().first()->trigger();  // "Save picture..."
    EXPECT_EQ(started, QDir(sessionFolder.path()).absolutePath());
  }
  auto restarted = Start(layoutFile);
  QString started;
  OnNextModal([&](QWidget* modal) {
    started = startFolder(modal);
    qobject_cast<QDialog*>(modal)->reject();
  });
  restarted->mainWindow->openSessionAction->trigger();
  EXPECT_EQ(started, QDir(sessionFolder.path()).absolutePath());
}

// With changed designs Quit asks Save, Discard or Cancel under the question it always asked: Save
// writes the session (asking for a file, as there is none) and ends the program only when it was
// written; Discard ends it; Cancel keeps it.
TEST_F(SessionState, QuitOffersToSaveChangedDesigns) {
  struct Case {
    const char* name;
    QMessageBox::StandardButton answer;
    const char* file;  // the session file asked for; "" cancels that dialog
    bool ends;
  } cases[] = {
      {"saved", QMessageBox::Save, "quit.velk", true},
      {"saving cancelled", QMessageBox::Save, "", false},
      {"discarded", QMessageBox::Discard, "", true},
      {"cancelled", QMessageBox::Cancel, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto app = Start();
    std::string file = c.file[0] == '\0' ? "" : PathOf(c.file).toStdString();
    int filesAsked = 0;
    app->askSessionPath = [&](bool forSaving) {
      EXPECT_TRUE(forSaving);
      ++filesAsked;
      return file;
    };
    Design(*app);
    QString caption, text;
    QMessageBox::StandardButtons buttons;
    const bool ended = ProgramEndsWhile(
        [&] {
          OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            QAbstractButton* answer = box->button(c.answer);
            if (answer == nullptr) {
              ADD_FAILURE() << "the question offers no such button";
              box->reject();
              return;
            }
            answer->click();
          });
          app->mainWindow->commandActions[static_cast<std::size_t>(MenuCommand::kQuit)]->trigger();
        },
        c.ends ? 5000 : 300);
    EXPECT_EQ(ended, c.ends);
    EXPECT_EQ(caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(text, QString::fromLatin1(kChangedQuestion));
    EXPECT_EQ(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(filesAsked, c.answer == QMessageBox::Save ? 1 : 0);
    EXPECT_EQ(app->SessionPath(), file);
    if (!file.empty()) {
      EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
    }
  }
}

}  // namespace
}  // namespace velk
