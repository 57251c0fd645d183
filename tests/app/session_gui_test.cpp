// The Session menu through the windows' own events: a saved session opens again with every slot,
// the current one and the plot settings as they were; a bad file changes nothing; the recent
// sessions are kept; quitting warns of designs no session file holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "design/windows/approximation_window.h"
#include "design/windows/bandpass_limits_window.h"
#include "design/windows/irregular_window.h"
#include "output/listing.h"
#include "platform/radio_group.h"
#include "response/windows/parameters_window.h"
#include "support/captured_log.h"

namespace velk {
namespace {

// Quit asks this text when the designs differ from what a session file holds, and a plain "Really
// quit?" otherwise; the tests compare whole texts against it.
constexpr char kChangedQuestion[] =
    "Designs changed since the last save are not saved.\nReally quit?";

// One application, started as a user starts it, whose message boxes are read and closed (a
// question answered No) so that a fault shows as a text, not a hang.
struct Program {
  // askSessionPath stands in for the file dialog. It records whether each request was for saving
  // (true) or opening (false), and it returns `answer` as it is when called, so a test sets
  // `answer` before it triggers the action.
  explicit Program(const QString& layoutFile = {}) : app(layoutFile) {
    app.askSessionPath = [this](bool forSaving) {
      savingAsked.push_back(forSaving);
      return answer;
    };
    // A message box runs its own event loop, so this 5 ms timer still fires while a box is open.
    // It records the caption and text before it answers.
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.push_back({box->windowTitle(), box->text()});
        // Opening a session in place of unsaved designs is what these tests ask for.
        if (box->text().endsWith(QStringLiteral(" in their place?"))) {
          box->button(QMessageBox::Yes)->click();
        } else {
          // Every other box is rejected. For Quit's question this keeps the program running, so
          // one Program serves many questions.
          box->reject();
        }
      }
    });
    // Started here rather than in Start, so that a box shown while Start waits, such as the one
    // for a session file given at start, is already closed.
    closer.start();
  }
  // A failed wait is reported with ADD_FAILURE and the test goes on. Retype needs the active
  // window that these waits give.
  void Start() {
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
    QApplication::processEvents();
  }
  // Split into lines, so last() is the newest message. An empty log gives one empty string.
  QStringList Log() const {
    return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n'));
  }
  // The question Quit asks (answered No), with its caption.
  std::pair<QString, QString> QuitQuestion() {
    // Cleared first, so only the box from this Quit counts. If other than one box appears, an
    // empty pair is returned, and the caller's comparison fails without indexing past the end.
    boxes.clear();
    app.mainWindow->commandActions[static_cast<std::size_t>(MenuCommand::kQuit)]->trigger();
    if (boxes.size() != 1) return {};
    return boxes[0];
  }

  Application app;
  std::string answer;  // what the session file dialog answers
  // One entry per request for a path, in order.
  std::vector<bool> savingAsked;
  QTimer closer;
  std::vector<std::pair<QString, QString>> boxes;  // caption and text of each box shown
};

// Types `text` over the box's text and leaves the box with Tab, in its window made active again
// (a message box closed last may have left none active, and a box of an inactive window is not
// left on Tab).
void Retype(QLineEdit* box, const QString& text) {
  box->window()->activateWindow();
  if (!QTest::qWaitForWindowActive(box->window())) ADD_FAILURE() << "no activation";
  box->setFocus();
  // Select all, then Backspace, empties the box through a key event whatever it held, so the typed
  // text replaces the old value and is not added to it.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

// The listing of every slot of the table, as List design writes it.
std::array<std::vector<std::string>, kMaxDesigns> Listings(const DesignTable& table) {
  std::array<std::vector<std::string>, kMaxDesigns> listings;
  for (int i = 0; i < kMaxDesigns; ++i) {
    // A fresh capture for each slot, so lines of one slot never mix with those of another.
    testing::CapturedLog captured;
    ListDesign(captured.log, table, i);
    listings[static_cast<std::size_t>(i)] = captured.lines;
  }
  return listings;
}

struct SessionMenu : ::testing::Test {
  // Members start in declaration order. previousDirectory is read before this body moves the
  // current folder, and program exists before the references to its parts are bound.
  SessionMenu() : app(program.app), w(*app.approximationWindow) {
    QDir::setCurrent(directory.path());
    program.Start();
  }
  ~SessionMenu() override {
    // Every top-level window is hidden, so the next test's windows do not overlap those left over
    // from this one.
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QDir::setCurrent(previousDirectory);
  }
  void Select(int number) { Retype(w.designNumberBox, QString::number(number)); }
  // The selector arguments are item indices, not enum values. The slot is selected first, so that
  // the settings and the Design click apply to it.
  void DesignSlot(int number, int type, int approximation, int order, int timeKind) {
    Select(number);
    w.filterTypeSelector->setItemIndex(type);
    w.approximationSelector->setItemIndex(approximation);
    w.timeKindSelector->setItemIndex(timeKind);
    Retype(w.orderBox, QString::number(order));
    QTest::mouseClick(w.designButton, Qt::LeftButton);
  }
  const Design& Slot(int number) const {
    // Slots are counted from 1 and stored from 0, so Slot(1) is designs[0].
    return app.session.table.designs[static_cast<std::size_t>(number - 1)];
  }
  // A digital Chebyshev low-pass in slot 1, a continuous elliptic band-pass with its biquad
  // cascade in slot 2, an irregular low-pass in slot 4; slot 2 current, the plot's gain range,
  // grid and colours changed.
  void DesignThreeSlots() {
    DesignSlot(1, 0, 1, 5, 1);
    DesignSlot(2, 2, 3, 4, 0);
    // The cascade is made while slot 2 is still current. The pairing window's Auto pair and Design
    // biquads buttons must both be clicked, in that order.
    app.mainWindow->commandActions[static_cast<std::size_t>(MenuCommand::kDesignBiquadCascade)]
        ->trigger();
    QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
    QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
    DesignSlot(4, 0, 4, 5, 0);
    QTest::mouseClick(app.irregularWindow->completeDesignButton, Qt::LeftButton);
    // Slot 2 is made current before the plot changes, so the saved session records slot 2 as
    // current, index 1.
    Select(2);
    ParametersWindow& p = *app.parametersWindow;
    Retype(p.gainMinBox, QStringLiteral("-95"));
    p.gridCheckBox->setChecked(false);
    p.curveColorsSelector->setItemIndex(kColorsByDesign);
    // The plot fields take effect through Apply, and Settings() then reports them.
    QTest::mouseClick(p.applyButton, Qt::LeftButton);
  }
  std::string PathOf(const char* name) const {
    return QDir(directory.path()).filePath(QString::fromLatin1(name)).toStdString();
  }
  void SaveAs(const std::string& path) {
    program.answer = path;
    app.mainWindow->saveSessionAsAction->trigger();
  }
  void Open(const std::string& path) {
    program.answer = path;
    app.mainWindow->openSessionAction->trigger();
  }

  // Declared first, so it is destroyed last: the program is gone before the temporary folder and
  // any session files in it are removed.
  QTemporaryDir directory;
  const QString previousDirectory = QDir::currentPath();
  Program program;
  Application& app;
  ApproximationWindow& w;
};

TEST_F(SessionMenu, TheMenuStandsBesideExport) {
  QStringList titles;
  for (QAction* action : app.mainWindow->menuBar()->actions()) titles << action->text();
  // Only the first four titles are compared, so any menus after Session do not matter.
  EXPECT_EQ(titles.mid(0, 4), (QStringList{"Menu", "Edit", "Export", "Session"}));
  QStringList items;
  for (QAction* action : app.mainWindow->sessionMenu->actions()) items << action->text();
  EXPECT_EQ(items, (QStringList{"Save session", "Save session as...", "Open session...",
                                "Recent sessions"}));
  EXPECT_FALSE(app.mainWindow->recentSessionsMenu->isEnabled()) << "nothing opened or saved yet";
}

TEST_F(SessionMenu, AnOpenedSessionBringsBackEverySlotTheCurrentOneAndThePlot) {
  DesignThreeSlots();
  ASSERT_TRUE(Slot(1).filter.designed && Slot(1).IsDigital());
  ASSERT_TRUE(Slot(2).cascade.designed);
  ASSERT_TRUE(Slot(4).filter.designed);
  ASSERT_EQ(Slot(4).request.approximation, ApproximationKind::kIrregular);
  // Captured before the save, so that after the reopen every slot and the plot can be compared
  // with what the file holds.
  const auto listings = Listings(app.session.table);
  const PlotSettings plot = app.parametersWindow->Settings();

  // Save session with no file yet asks for one; ".velk" is added to a name without extension.
  program.answer = PathOf("filters");
  app.mainWindow->saveSessionAction->trigger();
  const std::string path = PathOf("filters.velk");
  EXPECT_EQ(program.savingAsked, std::vector<bool>{true});
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_EQ(program.Log().last(), QString::fromStdString("Session saved: " + path));
  EXPECT_EQ(app.SessionPath(), path);

  // Everything altered: a slot cleared, another designed, the plot and the current slot changed.
  Select(1);
  // Retyping the order of the design shown clears it, as the next assertion requires.
  Retype(w.orderBox, QStringLiteral("6"));
  ASSERT_FALSE(Slot(1).filter.designed);
  DesignSlot(3, 1, 0, 3, 0);
  Retype(app.parametersWindow->gainMinBox, QStringLiteral("-40"));
  app.parametersWindow->gridCheckBox->setChecked(true);
  QTest::mouseClick(app.parametersWindow->applyButton, Qt::LeftButton);

  // The designs now differ from the file, so opening asks whether to replace them. Program's timer
  // answers Yes, and that must be the only box.
  Open(path);

  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].second,
            QString::fromStdString("Designs changed since the last save are not saved.\nOpen " +
                                   path + " in their place?"));
  EXPECT_TRUE(program.Log().contains(
      QString::fromStdString("Session " + path + " opened: 3 designs made again")));
  const auto reopened = Listings(app.session.table);
  // Every slot is compared, so slot 3 must be back to the state the file recorded.
  for (std::size_t i = 0; i < reopened.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reopened[i], listings[i]);
  }
  EXPECT_FALSE(reopened[1].empty());
  EXPECT_TRUE(Slot(2).cascade.designed);
  // currentDesign counts from 0, so 1 is slot 2, the box shows "2" and the band-pass limits window
  // is open for it.
  EXPECT_EQ(app.session.table.currentDesign, 1);
  EXPECT_EQ(w.designNumberBox->text(), QStringLiteral("2"));
  EXPECT_EQ(w.filterTypeSelector->itemIndex(), 2) << "the current design is in the window";
  EXPECT_TRUE(app.bandPassLimitsWindow->isVisible());
  const PlotSettings shown = app.parametersWindow->Settings();
  EXPECT_EQ(shown.gainMin, plot.gainMin);
  EXPECT_EQ(shown.grid, plot.grid);
  EXPECT_EQ(shown.curveColors, plot.curveColors);
  EXPECT_EQ(app.SessionPath(), path);

  // Saving again writes to the same file without asking.
  app.mainWindow->saveSessionAction->trigger();
  EXPECT_EQ(program.savingAsked, (std::vector<bool>{true, false})) << "asked to save, to open";
  EXPECT_EQ(program.Log().last(), QString::fromStdString("Session saved: " + path));
}

TEST_F(SessionMenu, ABadFileIsReportedAndChangesNothing) {
  DesignThreeSlots();
  const std::string saved = PathOf("good.velk");
  SaveAs(saved);
  QFile file(QString::fromStdString(saved));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  file.close();
  QString newer = text;
  // The pattern allows any spacing after the colon, however the writer spaced it. The ASSERT_NE
  // proves the saved text held version 1.
  newer.replace(QRegularExpression(QStringLiteral("\"version\":\\s*1")),
                QStringLiteral("\"version\": 2"));
  ASSERT_NE(newer, text);
  struct Case {
    const char* name;
    QString text;
    const char* reason;
  } cases[] = {
      {"truncated.velk", text.left(text.size() / 2), ""},
      {"newer.velk", newer, "newer"},
      {"missing.velk", {}, "cannot be read"},
  };
  // After the save the designs change again, and no failed open may undo that.
  DesignSlot(5, 3, 0, 2, 0);
  ASSERT_TRUE(Slot(5).filter.designed);
  Select(1);
  const auto listings = Listings(app.session.table);
  const PlotSettings plot = app.parametersWindow->Settings();
  const ApproximationSettings shown = w.Settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf(c.name);
    // The missing case has a null text, not merely an empty one, so no file is written and the
    // open finds none.
    if (!c.text.isNull()) {
      QFile bad(QString::fromStdString(path));
      ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
      // `bad` closes when the if-block ends, so the file is complete on disk before Open reads it.
      bad.write(c.text.toUtf8());
    }
    program.boxes.clear();
    Open(path);
    ASSERT_EQ(program.boxes.size(), 1u);
    const QString message = program.boxes[0].second;
    EXPECT_TRUE(message.startsWith(QString::fromStdString(path + ":"))) << message.toStdString();
    // An empty reason, as for the truncated file, matches any message.
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.reason))) << message.toStdString();
    // A failed open is also logged, as the box text prefixed with "* ".
    EXPECT_EQ(program.Log().last(), QStringLiteral("* ") + message);
    EXPECT_EQ(Listings(app.session.table), listings);
    // Select(1) made slot 1 current, index 0, and a failed open must leave that as it is.
    EXPECT_EQ(app.session.table.currentDesign, 0);
    EXPECT_EQ(app.parametersWindow->Settings(), plot);
    EXPECT_EQ(w.Settings().filterType, shown.filterType);
    EXPECT_EQ(w.Settings().order, shown.order);
    EXPECT_EQ(app.SessionPath(), saved);
    // A failed open adds nothing to the recent sessions, and the session path stays the saved
    // file.
    EXPECT_EQ(app.RecentSessions(), std::vector<std::string>{saved});
  }
  // Slot 5, designed after the save, still makes Quit warn.
  EXPECT_EQ(program.QuitQuestion().second, QString::fromLatin1(kChangedQuestion));
}

// A design the file gets wrong is named as the file counts it, from 0, and as the windows and
// the log count it, from 1.
TEST_F(SessionMenu, ABadDesignIsNamedByItsPlaceInTheFileAndItsDesignNumber) {
  const std::string path = PathOf("second-bad.velk");
  QFile bad(QString::fromStdString(path));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The first, empty design raises no error here. The second has order 0, outside the allowed 1 to
  // 50.
  bad.write(R"({"format": "velk-session", "version": 1, "designs": [{}, {"order": 0}]})");
  bad.close();
  program.boxes.clear();
  Open(path);
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].second,
            QString::fromStdString(path + ":1:68: designs[1] (design #2).order: a whole number "
                                          "from 1 to 50 is expected"));
  EXPECT_EQ(program.Log().last(), QStringLiteral("* ") + program.boxes[0].second);
}

TEST_F(SessionMenu, QuitWarnsOnlyOfDesignsNoSessionFileHolds) {
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* question;
  };
  const std::string path = PathOf("quit.velk");
  // The steps run in order, each on the state the previous ones left. Moving a dock changes only
  // the layout, which does not count as a design change. The plot change after the save does
  // count, and opening the saved file undoes it.
  const Step steps[] = {
      {"started", [] {}, "Really quit?"},
      {"designed", [this] { DesignSlot(3, 0, 3, 4, 0); }, kChangedQuestion},
      {"saved", [this, path] { SaveAs(path); }, "Really quit?"},
      {"a dock moved", [this] { app.Dock(WindowId::kMessages)->setFloating(true); },
       "Really quit?"},
      {"plot changed",
       [this] {
         Retype(app.parametersWindow->gainMaxBox, QStringLiteral("20"));
         QTest::mouseClick(app.parametersWindow->applyButton, Qt::LeftButton);
       },
       kChangedQuestion},
      {"opened", [this, path] { Open(path); }, "Really quit?"},
      {"cleared", [this] { Retype(w.orderBox, QStringLiteral("5")); }, kChangedQuestion},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Both strings are empty when Quit showed other than one box.
    const auto [caption, question] = program.QuitQuestion();
    EXPECT_EQ(question, QString::fromLatin1(step.question));
    EXPECT_EQ(caption, QStringLiteral("Confirmation"));
  }
  EXPECT_TRUE(app.mainWindow->isVisible()) << "every question was answered No";
}

TEST(SessionRecent, TheRecentSessionsAreKeptAndAGoneFileLeavesThem) {
  QTemporaryDir directory;
  const QString layout = QDir(directory.path()).filePath(QStringLiteral("layout.ini"));
  const auto path = [&](const char* name) {
    return QDir(directory.path()).filePath(QString::fromLatin1(name)).toStdString();
  };
  {
    // Both programs get the same layout file. The second starts with the list the first left,
    // newest first: a.velk, opened last, comes before c.velk and b.velk.
    Program program(layout);
    program.Start();
    for (const char* name : {"a.velk", "b.velk", "c.velk"}) {
      program.answer = path(name);
      program.app.mainWindow->saveSessionAsAction->trigger();
    }
    program.answer = path("a.velk");
    program.app.mainWindow->openSessionAction->trigger();
    EXPECT_EQ(program.app.RecentSessions(),
              (std::vector<std::string>{path("a.velk"), path("c.velk"), path("b.velk")}));
    // Hidden before this Program is destroyed at the end of the scope, as in the fixture's
    // destructor.
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }
  // The next program lists them too, and choosing one that is gone removes it.
  Program program(layout);
  program.Start();
  QMenu& recent = *program.app.mainWindow->recentSessionsMenu;
  ASSERT_TRUE(recent.isEnabled());
  QStringList items;
  for (QAction* action : recent.actions()) items << action->text();
  EXPECT_EQ(items, (QStringList{QString::fromStdString(path("a.velk")),
                                QString::fromStdString(path("c.velk")),
                                QString::fromStdString(path("b.velk"))}));
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path("c.velk"))));
  // Item 1 is c.velk, just removed from disk.
  recent.actions()[1]->trigger();
  EXPECT_EQ(program.Log().last(), QString::fromStdString("* Session file " + path("c.velk") +
                                                         " does not exist: removed from the "
                                                         "recent sessions"));
  EXPECT_EQ(program.app.RecentSessions(),
            (std::vector<std::string>{path("a.velk"), path("b.velk")}));
  // The menu's item count is read only after pending events have run.
  QApplication::processEvents();  // the old items go
  EXPECT_EQ(recent.actions().size(), 2);
  // A gone file is reported only in the log, with no box.
  EXPECT_TRUE(program.boxes.empty());

  // Item 1 is now b.velk. Opening it moves it to the front.
  recent.actions()[1]->trigger();
  EXPECT_TRUE(program.Log().last().startsWith(
      QString::fromStdString("Session " + path("b.velk") + " opened")));
  EXPECT_EQ(program.app.RecentSessions(),
            (std::vector<std::string>{path("b.velk"), path("a.velk")}));
  for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
}

// "velk FILE.velk": the session opens after the banner; a file that cannot be opened is reported
// and the program starts with the default session.
TEST(SessionOnStart, TheFileNamedAtStartOpensAfterTheBanner) {
  QTemporaryDir directory;
  const std::string path = QDir(directory.path()).filePath(QStringLiteral("s.velk")).toStdString();
  {
    Program saving;
    saving.Start();
    // Only the approximation is changed, to index 3, in slot 1, the slot current at start.
    saving.app.approximationWindow->approximationSelector->setItemIndex(3);
    QTest::mouseClick(saving.app.approximationWindow->designButton, Qt::LeftButton);
    ASSERT_TRUE(saving.app.session.table.designs[0].filter.designed);
    saving.answer = path;
    // No session file is known yet, so Save session asks for one, and `answer` supplies it.
    saving.app.mainWindow->saveSessionAction->trigger();
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }
  {
    Program program;
    // Called before Start. The file is opened while Start runs, so the banner is already in the
    // log at index 0.
    program.app.OpenSessionOnStart(path);
    program.Start();
    const QStringList log = program.Log();
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log[0], QStringLiteral("Tessaro"));
    EXPECT_TRUE(log.last().startsWith(QString::fromStdString("Session " + path + " opened: 1")));
    EXPECT_TRUE(program.app.session.table.designs[0].filter.designed);
    // The selector shows index 3 again, because the opened current design is in the window.
    EXPECT_EQ(program.app.approximationWindow->approximationSelector->itemIndex(), 3);
    // The opened designs match the file, so Quit does not warn.
    EXPECT_EQ(program.QuitQuestion().second, QStringLiteral("Really quit?"));
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }

  Program missing;
  const std::string gone = path + ".gone";
  missing.app.OpenSessionOnStart(gone);
  missing.Start();
  // The one box, shown during Start, names the file first, followed by a colon.
  ASSERT_EQ(missing.boxes.size(), 1u);
  EXPECT_TRUE(missing.boxes[0].second.startsWith(QString::fromStdString(gone + ":")));
  EXPECT_FALSE(missing.app.session.table.AnyDesigned());
  EXPECT_TRUE(missing.app.SessionPath().empty());
  // The default session has no designs, so nothing is unsaved and Quit asks only the plain
  // question.
  EXPECT_EQ(missing.QuitQuestion().second, QStringLiteral("Really quit?"));
  for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
}

}  // namespace
}  // namespace velk
