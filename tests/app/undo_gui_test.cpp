// Nothing the user did is lost through the windows' own events: an edit that clears a design keeps
// what was typed in its slot, opening a session over unsaved designs asks first, and Undo and Redo
// put every slot back exactly as it was at each step of a long random sequence of changes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/design_history.h"
#include "app/main_window.h"
#include "app/messages_window.h"
#include "app/qt_application.h"
#include "biquad/windows/pairing_window.h"
#include "design/windows/approximation_window.h"
#include "platform/radio_group.h"

namespace velk {
namespace {

// The slots and the current one, as Undo and Redo must give them back.
struct TableState {
  std::array<Design, kMaxDesigns> designs;
  int currentDesign;
  friend bool operator==(const TableState&, const TableState&) = default;
};

TableState StateOf(const DesignTable& table) {
  return {table.designs, table.currentDesign};
}

// Every slot the same to the last bit (the current slot aside).
bool SameSlots(const TableState& a, const TableState& b) {
  for (std::size_t i = 0; i < a.designs.size(); ++i) {
    if (!SameSlot(a.designs[i], b.designs[i])) return false;
  }
  return true;
}

void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

// Clicks the item of a radio group as the user does, so that its change is signalled.
void ClickItem(RadioGroup* group, int index) {
  const QList<QAbstractButton*> buttons = group->findChildren<QAbstractButton*>();
  for (QAbstractButton* button : buttons) {
    if (group->findChild<QButtonGroup*>()->id(button) == index) {
      QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
    }
  }
}

struct NothingLost : ::testing::Test {
  NothingLost() : w(*app.approximationWindow) {
    QDir::setCurrent(directory.path());
    app.askSessionPath = [this](bool) { return sessionFile; };
    app.mainWindow->show();
    if (!QTest::qWaitForWindowExposed(app.mainWindow.get())) ADD_FAILURE() << "not shown";
    app.mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(app.mainWindow.get())) ADD_FAILURE() << "no activation";
    // Questions are answered as `answerYes` says; every box shown is counted.
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        questions.push_back(box->text());
        if (answerYes && box->button(QMessageBox::Yes)) {
          box->button(QMessageBox::Yes)->click();
        } else {
          box->reject();
        }
      }
    });
    closer.start();
  }
  ~NothingLost() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QDir::setCurrent(previousDirectory);
  }

  void Select(int number) { Retype(w.designNumberBox, QString::number(number)); }
  void Design() { QTest::mouseClick(w.designButton, Qt::LeftButton); }
  void DesignSlot(int number, int type, int approximation, int order) {
    Select(number);
    ClickItem(w.filterTypeSelector, type);
    ClickItem(w.approximationSelector, approximation);
    Retype(w.orderBox, QString::number(order));
    Design();
  }
  const velk::Design& Slot(int number) const {
    return app.session.table.designs[static_cast<std::size_t>(number - 1)];
  }
  void Undo() { app.mainWindow->undoAction->trigger(); }
  void Redo() { app.mainWindow->redoAction->trigger(); }

  QTemporaryDir directory;
  const QString previousDirectory = QDir::currentPath();
  Application app;
  ApproximationWindow& w;
  QTimer closer;
  std::string sessionFile;
  bool answerYes = false;
  std::vector<QString> questions;
};

TEST_F(NothingLost, AnEditThatClearsADesignKeepsWhatWasTypedAndUndoBringsTheDesignBack) {
  Select(1);
  w.approximationSelector->setItemIndex(3);  // elliptic
  Retype(w.aminBox, QStringLiteral("60"));
  Retype(w.orderBox, QStringLiteral("8"));
  Design();
  ASSERT_TRUE(Slot(1).filter.designed);
  const velk::Design designed = Slot(1);

  // A click on Chebyshev clears the design; the slot holds Chebyshev from then on.
  ClickItem(w.approximationSelector, 1);
  EXPECT_FALSE(Slot(1).filter.designed);
  EXPECT_EQ(Slot(1).request.approximation, ApproximationKind::kChebyshev);
  Retype(w.aminBox, QStringLiteral("50"));
  EXPECT_EQ(Slot(1).request.Amin, 50);
  Select(2);
  Select(1);
  EXPECT_EQ(w.approximationSelector->itemIndex(), 1) << "the form shows what the slot holds";
  EXPECT_EQ(w.aminBox->text(), QStringLiteral("50"));
  EXPECT_EQ(w.orderBox->text(), QStringLiteral("8"));

  // A refused value is not kept: the slot holds the last value that stood.
  Retype(w.aminBox, QStringLiteral("-3"));
  EXPECT_EQ(Slot(1).request.Amin, 50);

  // Undo twice (the Amin edit, then the click) brings the elliptic design back, in the form too.
  Retype(w.aminBox, QStringLiteral("50"));
  Undo();
  Undo();
  EXPECT_TRUE(Slot(1).filter.designed);
  EXPECT_TRUE(Slot(1) == designed);
  EXPECT_EQ(app.messagesWindow->logView->toPlainText().split(QLatin1Char('\n')).last(),
            QStringLiteral("Undo Edit design"))
      << "the log says the design is back";
  EXPECT_EQ(w.approximationSelector->itemIndex(), 3);
  EXPECT_EQ(w.aminBox->text(), QStringLiteral("60"));
  Redo();
  EXPECT_FALSE(Slot(1).filter.designed);
  EXPECT_EQ(Slot(1).request.approximation, ApproximationKind::kChebyshev);
  EXPECT_EQ(w.approximationSelector->itemIndex(), 1);
}

TEST_F(NothingLost, TheEditMenuHoldsUndoAndRedoWithTheirKeys) {
  EXPECT_EQ(app.mainWindow->menuBar()->actions().at(1)->text(), QStringLiteral("Edit"));
  const QList<QAction*> items = app.mainWindow->editMenu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_FALSE(items[0]->isEnabled()) << "nothing to undo yet";
  DesignSlot(1, 0, 1, 4);
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_EQ(items[0]->text(), QStringLiteral("Undo Design"));
  // The keys, pressed over the plot.
  QTest::keyClick(app.mainWindow->responsePlot, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Slot(1).filter.designed);
  QTest::keyClick(app.mainWindow->responsePlot, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Slot(1).filter.designed);
}

TEST_F(NothingLost, OpeningASessionOverUnsavedDesignsAsksFirst) {
  DesignSlot(1, 0, 1, 4);
  sessionFile = QDir(directory.path()).filePath(QStringLiteral("s.velk")).toStdString();
  app.mainWindow->saveSessionAsAction->trigger();
  const TableState saved = StateOf(app.session.table);
  DesignSlot(2, 2, 3, 4);
  const TableState changed = StateOf(app.session.table);

  answerYes = false;
  app.mainWindow->openSessionAction->trigger();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            QString::fromStdString("Designs changed since the last save are not saved.\nOpen " +
                                   sessionFile + " in their place?"));
  EXPECT_TRUE(StateOf(app.session.table) == changed) << "answered No: nothing replaced";

  answerYes = true;
  app.mainWindow->openSessionAction->trigger();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_FALSE(Slot(2).filter.designed) << "replaced by the saved session";
  EXPECT_TRUE(Slot(1).filter.designed);
  // Opening can be undone like any other change of the designs.
  const TableState opened = StateOf(app.session.table);
  Undo();
  EXPECT_TRUE(StateOf(app.session.table) == changed);
  Redo();
  EXPECT_TRUE(StateOf(app.session.table) == opened);

  // With nothing changed since the session was opened, another opens without a question.
  questions.clear();
  app.mainWindow->openSessionAction->trigger();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(Slot(1).request, saved.designs[0].request);
}

// 200 random changes of every kind the windows make; then Undo walks back through every state and
// Redo forward again, each state equal to the last bit to the one recorded at that step.
TEST_F(NothingLost, UndoAndRedoWalkBackAndForthThroughTwoHundredRandomChanges) {
  std::mt19937 random(20261217);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  sessionFile = QDir(directory.path()).filePath(QStringLiteral("r.velk")).toStdString();
  answerYes = true;
  DesignSlot(1, 0, 3, 4);
  DesignSlot(3, 2, 1, 3);
  app.mainWindow->saveSessionAsAction->trigger();
  app.history.stack.clear();
  // The state after each recorded change, by the undo stack's index; a step of the user (a
  // design typed and made, say) may record more than one change, and only its last state is seen.
  std::vector<std::optional<TableState>> states{StateOf(app.session.table)};
  while (app.history.stack.index() < 200) {
    const int slot = 1 + pick(3);
    const int kind = pick(7);
    switch (kind) {
      case 0:  // a design of a random kind
        DesignSlot(slot, pick(4), std::array{0, 1, 2, 3, 5, 6}[static_cast<std::size_t>(pick(6))],
                   1 + pick(6));
        break;
      case 1:  // a choice that clears
        Select(slot);
        ClickItem(w.timeKindSelector, (w.timeKindSelector->itemIndex() + 1) % 3);
        break;
      case 2:  // a box edited
        Select(slot);
        Retype(w.amaxBox, QString::number(0.1 + 0.1 * pick(9)));
        break;
      case 3:  // the cascade, paired automatically and designed
        Select(slot);
        QTest::mouseClick(app.pairingWindow->autoPairButton, Qt::LeftButton);
        QTest::mouseClick(app.pairingWindow->designBiquadsButton, Qt::LeftButton);
        break;
      case 4:  // a title
        Select(slot);
        Retype(w.titleBox, QStringLiteral("t%1").arg(pick(100)));
        break;
      case 5:  // the session saved at the start
        app.mainWindow->openSessionAction->trigger();
        break;
      default:  // the filter type
        Select(slot);
        ClickItem(w.filterTypeSelector, (w.filterTypeSelector->itemIndex() + 1) % 4);
        break;
    }
    const auto recorded = static_cast<std::size_t>(app.history.stack.index());
    const TableState now = StateOf(app.session.table);
    if (recorded + 1 == states.size()) {
      // Nothing recorded: nothing changed in any slot (selecting a slot changes none).
      ASSERT_TRUE(SameSlots(now, *states.back()))
          << "an unrecorded change by a step of kind " << kind;
      continue;
    }
    states.resize(recorded + 1);
    states.back() = now;
  }
  for (int k = app.history.stack.index() - 1; k >= 0; --k) {
    Undo();
    const auto& expected = states[static_cast<std::size_t>(k)];
    if (expected) {
      ASSERT_TRUE(SameSlots(StateOf(app.session.table), *expected)) << "undone to " << k;
    }
  }
  EXPECT_FALSE(app.mainWindow->undoAction->isEnabled());
  for (std::size_t k = 1; k < states.size(); ++k) {
    Redo();
    if (states[k]) {
      ASSERT_TRUE(SameSlots(StateOf(app.session.table), *states[k])) << "redone to " << k;
    }
  }
  EXPECT_FALSE(app.mainWindow->redoAction->isEnabled());
}

}  // namespace
}  // namespace velk
