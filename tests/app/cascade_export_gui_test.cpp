// The pairing window's Auto button and the main window's Export menu, in the running program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "design/windows/approximation_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "platform/radio_group.h"
#include "response/windows/parameters_window.h"
#include "support/gui_events.h"
#include "support/temp_directory.h"

namespace velk {
namespace {

using testing::SendKey;
using testing::SendMouse;

// Each test gets its own Application with the main window shown and active. The export file dialog
// is replaced by a callback that records the suggested name and returns `answer`.
struct CascadeSession : ::testing::Test {
  CascadeSession() {
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
    app.askExportPath = [this](const std::string& suggested) {
      offered.push_back(suggested);
      return answer;
    };
  }
  // Hides every top-level window, including those a test opened.
  ~CascadeSession() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
  }

  QString LastLogLine() const {
    return app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n')).last();
  }
  void Design(TimeKind timeKind) {
    // The selector is set by the enum's value taken as an item index.
    app.approximationWindow->timeKindSelector->setItemIndex(static_cast<int>(timeKind));
    QTest::mouseClick(app.approximationWindow->designButton, Qt::LeftButton);
    ASSERT_TRUE(app.session.table.Current().filter.designed);
  }
  // Opens the pairing window, presses Auto and then Design biquads.
  void DesignAutomaticCascade() {
    app.mainWindow->commandActions[7]->trigger();  // "Design biquad cascade"
    QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
    QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
    ASSERT_TRUE(app.session.table.Current().cascade.designed) << LastLogLine().toStdString();
  }
  void Export(int index) {
    app.mainWindow->exportActions[static_cast<std::size_t>(index)]->trigger();
  }

  Application app;
  testing::TempDirectory files{"velk-export-gui"};
  std::vector<std::string> offered;  // the names the program offered, in order
  std::string answer;                // the file the user picks; empty: cancelled
};

TEST_F(CascadeSession, TheAutoButtonStandsBesideTheOthersWithoutTakingTheFocus) {
  PairingWindow& w = *app.pairingWindow;
  EXPECT_EQ(w.autoPairButton->text(), QStringLiteral("Auto"));
  // The button's exact place in pixels within the pairing window.
  EXPECT_EQ(w.autoPairButton->geometry(), QRect(144, 8, 49, 25));
  EXPECT_EQ(w.autoPairButton->focusPolicy(), Qt::NoFocus);
}

// A pole number typed before Auto is forgotten: the next mouse move must not take that pole out
// of the section Auto put it in.
TEST_F(CascadeSession, AutoFillsTheTableWhichDesignBiquadsThenUses) {
  Design(TimeKind::kContinuous);
  app.mainWindow->commandActions[7]->trigger();
  ASSERT_TRUE(app.pairingWindow->isVisible());
  // The move gives the pairing view a position; the key "1" then types a pole number there before
  // Auto is pressed.
  SendMouse(app.pairingWindow->pairingView, QEvent::MouseMove, 70, 30, Qt::NoButton, Qt::NoButton);
  SendKey(app.pairingWindow.get(), Qt::Key_1, QStringLiteral("1"));
  QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
  EXPECT_TRUE(LastLogLine().startsWith(QStringLiteral("Automatic pairing: 3 sections")))
      << LastLogLine().toStdString();
  SendMouse(app.pairingWindow->pairingView, QEvent::MouseMove, 300, 200, Qt::NoButton,
            Qt::NoButton);

  const velk::Design& d = app.session.table.Current();
  std::multiset<int> poles;
  // Sections are numbered from 1, and a pole slot holding 0 is empty.
  for (int i = 1; i <= d.cascade.sectionCount; ++i) {
    for (const int p : d.cascade.sections[static_cast<std::size_t>(i)].poles) {
      if (p != 0) poles.insert(p);
    }
  }
  // Auto has placed each of the five poles in exactly one section.
  EXPECT_EQ(poles, (std::multiset<int>{1, 2, 3, 4, 5}));
  QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
  EXPECT_TRUE(d.cascade.designed) << LastLogLine().toStdString();
}

TEST_F(CascadeSession, TheExportMenuFollowsTheEditMenuWithTheFourFormats) {
  const QList<QAction*> menus = app.mainWindow->menuBar()->actions();
  QStringList titles;
  for (QAction* menu : menus) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"Menu", "Edit", "Export", "Session", "View", "Help"}));
  QStringList captions;
  for (QAction* action : app.mainWindow->exportMenu->actions()) captions << action->text();
  EXPECT_EQ(captions, (QStringList{"Second-order sections (sos)...", "MATLAB script...",
                                   "CMSIS-DSP header...", "JSON..."}));
}

TEST_F(CascadeSession, WithoutACascadeAnExportIsRefusedAndNoFileIsAskedFor) {
  Design(TimeKind::kBilinear);
  // Every export format is refused in the same way while no cascade exists.
  for (int index = 0; index < kExportCommandCount; ++index) {
    Export(index);
    EXPECT_EQ(LastLogLine(), QStringLiteral("No biquads designed."));
  }
  // The refusal comes before any file is offered.
  EXPECT_TRUE(offered.empty());
}

TEST_F(CascadeSession, ACHeaderIsRefusedForAContinuousCascade) {
  Design(TimeKind::kContinuous);
  DesignAutomaticCascade();
  // An answer is ready, but the check below shows it is never asked for.
  answer = files.PathOf("lp.h");
  Export(2);
  EXPECT_EQ(LastLogLine(), QStringLiteral("CMSIS-DSP headers are only for digital filters."));
  EXPECT_TRUE(offered.empty());
  EXPECT_TRUE(files.Files().empty());
}

// The band edges go into the requirements as the design was made with them, even when the
// boxes were changed since.
TEST_F(CascadeSession, JsonOfADigitalCascadeHoldsTheDesignAsNumbers) {
  Design(TimeKind::kBilinear);
  DesignAutomaticCascade();
  // The passband edge box is changed after the design; the edges below still read 1 and 1.2.
  app.lowPassLimitsWindow->passbandEdgeBox->setText(QStringLiteral("2"));
  answer = files.PathOf("lp.json");
  Export(3);
  // The suggested name is built from the design number and the format's extension.
  EXPECT_EQ(offered, std::vector<std::string>{"filter1.json"});
  EXPECT_EQ(LastLogLine(), QString::fromStdString("Cascade exported in file " + answer));

  QFile file(QString::fromStdString(answer));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject root = json.object();
  const QJsonObject requirements = root["requirements"].toObject();
  EXPECT_EQ(requirements["type"].toString(), QStringLiteral("lowpass"));
  EXPECT_EQ(requirements["time"].toString(), QStringLiteral("bilinear"));
  EXPECT_EQ(requirements["order"].toInt(), 5);
  EXPECT_EQ(requirements["samplingFrequency"].toDouble(), 10);
  EXPECT_EQ(requirements["edges"].toArray(), (QJsonArray{1, 1.2}));
  EXPECT_EQ(root["poles"].toArray().size(), 5);
  EXPECT_EQ(root["zeros"].toArray().size(), 5);
  EXPECT_TRUE(root["gain"].isDouble());
  EXPECT_EQ(root["sections"].toArray().size(), 3);
  // Six numbers per section row.
  EXPECT_EQ(root["sections"].toArray()[0].toArray().size(), 6);
  EXPECT_EQ(root["multipliers"].toArray().size(), 3);
}

TEST_F(CascadeSession, CancellingTheFileChoiceWritesNothing) {
  Design(TimeKind::kBilinear);
  DesignAutomaticCascade();
  const QString before = app.messagesWindow->logView->toPlainText();
  // An empty answer stands for a cancelled dialog; the log must not change at all.
  answer.clear();
  Export(0);
  EXPECT_EQ(offered, std::vector<std::string>{"filter1.sos"});
  EXPECT_EQ(app.messagesWindow->logView->toPlainText(), before);
  answer = files.PathOf("lp.sos");
  // The same export with a path writes exactly one file.
  Export(0);
  EXPECT_EQ(files.Files(), (std::set<std::string>{"lp.sos"}));
}

// The windows and velk-design scale one design's cascade alike: the plot's range, here 3 to 4
// rad/s, beyond the passband (edge 1 rad/s), does not enter, and the sos files are the same.
TEST_F(CascadeSession, TheWindowsExportTheSectionsVelkDesignExports) {
  app.parametersWindow->frequencyMinBox->setText(QStringLiteral("3"));
  app.parametersWindow->frequencyMaxBox->setText(QStringLiteral("4"));
  Design(TimeKind::kBilinear);
  DesignAutomaticCascade();
  answer = files.PathOf("windows.sos");
  Export(0);
  ASSERT_EQ(files.Files(), (std::set<std::string>{"windows.sos"}));

  // Runs the command-line designer in the temporary directory. The program path is a string
  // literal pasted in by the macro, and the output goes to /dev/null.
  const std::string command = "cd '" + files.PathOf("") +
                              "' && '" VELK_DESIGN_PROGRAM
                              "' --time bilinear --biquads auto --export sos --out tool.sos "
                              "> /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Checks for content first, so that the equality below cannot pass with two empty files.
  EXPECT_FALSE(files.Read("windows.sos").empty());
  EXPECT_EQ(files.Read("windows.sos"), files.Read("tool.sos"));
}

}  // namespace
}  // namespace velk
