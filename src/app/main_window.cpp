#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/help_box.h"
#include "response/plot_key_help.h"

namespace velk {

namespace {

constexpr std::array<const char*, kMenuCommandCount> kCommandCaptions = {"Approximation",
                                                                         "Frequency response",
                                                                         "Poles and zeros",
                                                                         "List design",
                                                                         "Save design",
                                                                         "List all designs",
                                                                         "Save all designs",
                                                                         "Design biquad cascade",
                                                                         "Biquad multipliers",
                                                                         "Precision control",
                                                                         "Messages",
                                                                         "Biquad structure",
                                                                         "Quit"};

constexpr std::array<const char*, kExportCommandCount> kExportCaptions = {
    "Second-order sections (sos)...", "MATLAB script...", "CMSIS-DSP header...", "JSON..."};

}  // namespace

Tffrequency::Tffrequency() {
  setWindowTitle(QStringLiteral("VELK"));
  move(17, 147);
  resize(852, 675);
  setFocusPolicy(Qt::StrongFocus);

  cfrequency = new PaintBox(this);
  cfrequency->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(cfrequency);
  cfrequency->mouseDown = [this](QMouseEvent* e) { translator.MousePress(e); };
  cfrequency->mouseUp = [this](QMouseEvent* e) { translator.MouseRelease(e); };
  cfrequency->mouseMove = [this](QMouseEvent* e) { translator.MouseMove(e); };

  Approximation1 = menuBar()->addMenu(QStringLiteral("Menu"));
  for (int i = 0; i < kMenuCommandCount; ++i) {
    QAction* action = Approximation1->addAction(QString::fromLatin1(kCommandCaptions[i]));
    connect(action, &QAction::triggered, this, [this, i] {
      if (onMenuCommand) onMenuCommand(i + 1);
    });
    commands[static_cast<std::size_t>(i)] = action;
  }
  Export1 = menuBar()->addMenu(QStringLiteral("Export"));
  for (int i = 0; i < kExportCommandCount; ++i) {
    QAction* action = Export1->addAction(QString::fromLatin1(kExportCaptions[i]));
    connect(action, &QAction::triggered, this, [this, i] {
      if (onExportCommand) onExportCommand(i);
    });
    exports[static_cast<std::size_t>(i)] = action;
  }
}

bool Tffrequency::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && onActivate) onActivate();
  return QMainWindow::event(event);
}

void Tffrequency::keyPressEvent(QKeyEvent* event) {
  if (IsHelpKey(event->key(), event->text())) {
    ShowHelpBox(this, QStringLiteral("Keys and mouse"), ResponseKeyHelp());
    return;
  }
  translator.KeyPress(event);
}

void Tffrequency::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::quit();
}

}  // namespace velk
