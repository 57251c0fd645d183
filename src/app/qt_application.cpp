#include "app/qt_application.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include "app/export_command.h"
#include "app/main_window.h"
#include "app/menu_command.h"
#include "app/messages_window.h"
#include "app/precision_window.h"
#include "app/start_up.h"
#include "app/window_placement.h"
#include "biquad/auto_pairing.h"
#include "biquad/biquad_structure.h"
#include "biquad/cascade_design.h"
#include "biquad/paint_pairing.h"
#include "biquad/pairing_help.h"
#include "biquad/windows/circuit_window.h"
#include "biquad/windows/pairing_window.h"
#include "core/text_conversion.h"
#include "design/design_command.h"
#include "design/design_selection.h"
#include "design/irregular_design.h"
#include "design/irregular_listing.h"
#include "design/irregular_settings.h"
#include "design/limits_window_choice.h"
#include "design/read_design_spec.h"
#include "design/windows/approximation_window.h"
#include "design/windows/bandpass_limits_window.h"
#include "design/windows/bandreject_limits_window.h"
#include "design/windows/highpass_limits_window.h"
#include "design/windows/irregular_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "platform/error_report.h"
#include "platform/picture_actions.h"
#include "platform/radio_group.h"
#include "response/limits_mask.h"
#include "response/plot_response.h"
#include "response/section_outputs.h"
#include "response/windows/parameters_window.h"
#include "roots/roots_command.h"
#include "roots/roots_plot.h"
#include "roots/windows/roots_window.h"

namespace velk {

Application::Application()
    : ffrequency(std::make_unique<Tffrequency>()),
      fapproximation(std::make_unique<Tfapproximation>()),
      fmessages(std::make_unique<Tfmessages>()),
      fparameters(std::make_unique<Tfparameters>()),
      fprecision(std::make_unique<Tfprecision>()),
      flplimits(std::make_unique<Tflplimits>()),
      fhplimits(std::make_unique<Tfhplimits>()),
      fbplimits(std::make_unique<Tfbplimits>()),
      fbrlimits(std::make_unique<Tfbrlimits>()),
      froots(std::make_unique<Tfroots>()),
      firregular(std::make_unique<Tfirregular>()),
      fbiquad(std::make_unique<Tfbiquad>()),
      fcircuit(std::make_unique<Tfcircuit>()) {
  session.log.sink = [this](const std::string& line) {
    fmessages->AppendLine(QString::fromStdString(line));
  };
  SetErrorLog([this](const std::string& line) { LogMessage(session.log, "%s", line.c_str()); });
  ffrequency->onActivate = [this] { Activate(); };
  ffrequency->onMenuCommand = [this](int number) { RunMenuCommand(number); };
  ffrequency->onExportCommand = [this](int index) { RunExportCommand(index); };
  askExportPath = [this](const std::string& suggested) {
    return QFileDialog::getSaveFileName(ffrequency.get(), QStringLiteral("Export"),
                                        QString::fromStdString(suggested))
        .toStdString();
  };
  WireApproximationWindow();
  WireResponsePlot();
  WireIrregularWindow();
  WirePairingWindow();
  WireRootsPlot();
  WirePictures();
  initialLayout_ = CurrentLayout(Windows());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    FitWindowsToScreen(screen->availableGeometry());
  }
}

std::vector<QWidget*> Application::Windows() const {
  std::vector<QWidget*> windows;
  for (int i = 0; i < kWindowCount; ++i) windows.push_back(Window(static_cast<WindowId>(i)));
  return windows;
}

void Application::FitWindowsToScreen(const QRect& area) {
  FitWindows(Windows(), initialLayout_, area);
}

void Application::WireApproximationWindow() {
  Tfapproximation& w = *fapproximation;
  w.stypeClick = [this] {
    ShowLimitsWindow(*this, fapproximation->Settings().filterType);
    ClearDesign(session);
  };
  w.sapproximationExit = [this] { ClearDesign(session); };
  w.bapplyapproxClick = [this] {
    RunReportingErrors(fapproximation.get(), [this] {
      const bool fresh = !session.table.Current().filter.designed;  // before the run sets it
      const DesignInputs inputs = ReadDesignInputs();
      const DesignOutcome outcome = DesignCommand(session, inputs);
      if (outcome == DesignOutcome::kRefused) return;
      // The Irregular window follows the design: its root counts for a fresh design, its
      // extremes when it waits for them.
      Design& d = session.table.Current();
      IrregularSettings shown = firregular->Settings();
      if (fresh) shown = ShowRootCounts(d, shown);
      if (outcome == DesignOutcome::kAwaitingIrregular) {
        shown = ShowExtremes(d, session.log, shown);
      }
      firregular->Load(shown);
      fbiquad->cbiquad->Repaint();  // the run emptied the sections
    });
  };
  w.ttitleExit = [this] { StoreTitle(session, fapproximation->Settings().title); };
  w.tnumberExit = [this] { LoadSelectedDesign(); };
}

void Application::LoadSelectedDesign() {
  const auto settings = SelectDesign(session, fapproximation->Settings().number);
  if (settings) {
    fapproximation->Load(*settings);
  } else {
    fapproximation->tnumber->setText(QString::number(session.table.currentDesign + 1));
  }
}

Application::~Application() {
  // The windows go first; nothing may log into the Messages window once it is gone.
  SetErrorLog(nullptr);
  session.log.sink = nullptr;
}

QWidget* Application::Window(WindowId window) const {
  switch (window) {
    case WindowId::kFrequency:
      return ffrequency.get();
    case WindowId::kApproximation:
      return fapproximation.get();
    case WindowId::kMessages:
      return fmessages.get();
    case WindowId::kParameters:
      return fparameters.get();
    case WindowId::kPrecision:
      return fprecision.get();
    case WindowId::kLowPassLimits:
      return flplimits.get();
    case WindowId::kHighPassLimits:
      return fhplimits.get();
    case WindowId::kBandPassLimits:
      return fbplimits.get();
    case WindowId::kBandRejectLimits:
      return fbrlimits.get();
    case WindowId::kRoots:
      return froots.get();
    case WindowId::kIrregular:
      return firregular.get();
    case WindowId::kPairing:
      return fbiquad.get();
    case WindowId::kCircuit:
      return fcircuit.get();
  }
  return nullptr;
}

void Application::ShowWindow(WindowId window) {
  QWidget* widget = Window(window);
  if (!widget->isVisible()) OpenOnScreen(widget);
  widget->show();
  widget->raise();
  widget->activateWindow();
}

void Application::HideWindow(WindowId window) {
  Window(window)->hide();
}

bool Application::AskYesNo(const std::string& text, const std::string& caption) {
  return QMessageBox::question(QApplication::activeWindow(), QString::fromStdString(caption),
                               QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void Application::Quit() {
  QApplication::quit();
}

void Application::RepaintResponse() {
  ffrequency->cfrequency->Repaint();
}

DesignInputs Application::ReadDesignInputs() const {
  return {fapproximation->Settings(), ReadBandLimits(), fparameters->Settings().frequencyUnit,
          fprecision->Settings()};
}

void Application::RepaintRoots() {
  froots->croots->Repaint();
}

void Application::DesignsChanged() {
  InvalidateResponse(views.responseCache);
}

void Application::WireRootsPlot() {
  froots->croots->paintProcedure = [this](Canvas& canvas) {
    PlotRoots(canvas, session.table, fparameters->Settings(), views.rootsView, views.rootsScales,
              views.rootsCommand.cursor);
  };
  froots->translator.procedure = [this](char command, int x, int y) {
    bool viewChanged = false;
    froots->croots->Draw([&](Canvas& canvas) {
      viewChanged = RootsCommand(canvas, views.rootsCommand, views.rootsView, views.rootsScales,
                                 session.table, fparameters->Settings(), command, x, y);
    });
    if (viewChanged) RepaintRoots();
  };
}

void Application::WirePictures() {
  const auto log = [this](const std::string& line) { LogMessage(session.log, "%s", line.c_str()); };
  const auto run = [this](const std::function<void()>& operation) {
    RunReportingErrors(ffrequency.get(), operation);
  };
  // Each picture is drawn afresh with scales of its own, so the views' cursors keep theirs.
  PictureSource response{[this] { return ffrequency->cfrequency->size(); },
                         [this](Canvas& canvas) {
                           PlotSettings settings = fparameters->Settings();
                           PlotScales scales;
                           PlotResponse(canvas, session.table, settings, ReadLimitsMask(settings),
                                        scales, views.responseCache);
                         }};
  AddPictureActions(ffrequency->cfrequency, response, log, run);
  PictureSource roots{[this] { return froots->croots->size(); },
                      [this](Canvas& canvas) {
                        RootsScales scales;
                        RootCursor cursor;
                        PlotRoots(canvas, session.table, fparameters->Settings(), views.rootsView,
                                  scales, cursor);
                      }};
  AddPictureActions(froots->croots, roots, log, run);
  PictureSource structure{[] { return QSize(kStructureWidth, kStructureHeight); },
                          [](Canvas& canvas) { DrawBiquadStructure(canvas); }};
  AddPictureActions(fcircuit->Image1, structure, log, run);
}

void Application::WirePairingWindow() {
  Tfbiquad& w = *fbiquad;
  w.cbiquad->paintProcedure = [this](Canvas& canvas) {
    PaintPairing(canvas, session.table.Current());
  };
  w.translator.procedure = [this](char command, int x, int y) {
    if (PairingCommand(views.pairing, session.table.Current(), command, x, y)) {
      fbiquad->cbiquad->Repaint();
    }
  };
  w.bhelpbiquadClick = [this] { LogPairingHelp(session.log); };
  w.bautobiquadClick = [this] {
    views.pairing.typedPole = 0;  // a number typed before must not move a pole afterwards
    if (AutoPair(session.log, session.table.Current())) fbiquad->cbiquad->Repaint();
  };
  w.bbiquadClick = [this] {
    RunReportingErrors(fbiquad.get(), [this] {
      const PlotRange range = ReadPlotRange(fparameters->Settings());
      Design& design = session.table.Current();
      if (!DesignCascade(session.log, design, PlotAngularFrequencies(range))) return;
      ffrequency->cfrequency->Draw(
          [&](Canvas& canvas) { DrawSectionOutputs(canvas, design, range, views.plotScales); });
    });
  };
}

void Application::WireIrregularWindow() {
  Tfirregular& w = *firregular;
  using Operation = IrregularSettings (*)(Design&, MessageLog&, IrregularSettings);
  const auto edit = [this](Operation operation) {
    return [this, operation] {
      RunReportingErrors(firregular.get(), [&] {
        firregular->Load(operation(session.table.Current(), session.log, firregular->Settings()));
      });
    };
  };
  w.tpxExit = edit(SetRootsX);
  w.tpyExit = edit(SetRootsY);
  w.tchangefxExit = edit(ShowFx);
  w.tfxtoExit = edit(SetFx);
  w.tchangeAxExit = edit(SetAx);
  w.tchangefyExit = edit(ShowFy);
  w.tfytoExit = edit(SetFy);
  w.tchangeAyExit = edit(SetAy);
  w.blistfClick = [this] { ListExtremes(session.table.Current(), session.log); };
  w.bcompleteClick = [this] {
    RunReportingErrors(firregular.get(), [this] {
      const DesignInputs inputs = ReadDesignInputs();
      CompleteDesign(session, inputs);
      fbiquad->cbiquad->Repaint();  // the run emptied the sections
    });
  };
  w.bhelpirClick = [this] { IrregularHelp(session.log); };
}

LimitsMaskInputs Application::ReadLimitsMask(const PlotSettings& settings) const {
  if (!settings.limits) return {};
  const ApproximationSettings a = fapproximation->Settings();
  return {a.filterType, TextToNumber(a.amax), TextToNumber(a.amin),
          ReadBandEdges(ReadBandLimits(), a.filterType)};
}

BandLimits Application::ReadBandLimits() const {
  return {flplimits->Texts(), fhplimits->Texts(), fbplimits->Texts(), fbrlimits->Texts()};
}

void Application::WireResponsePlot() {
  ffrequency->cfrequency->paintProcedure = [this](Canvas& canvas) {
    RunReportingErrors(ffrequency.get(), [&] {
      PlotSettings settings = fparameters->Settings();
      const LimitsMaskInputs mask = ReadLimitsMask(settings);
      try {
        PlotResponse(canvas, session.table, settings, mask, views.plotScales, views.responseCache,
                     &views.responseCommand.cursor);
      } catch (...) {
        fparameters->slog->setItemIndex(settings.frequencyScale);
        throw;
      }
      // The plot falls back to a linear scale when a logarithmic one cannot show the range.
      fparameters->slog->setItemIndex(settings.frequencyScale);
    });
  };
  fparameters->onInvalidate = [this] { InvalidateResponse(views.responseCache); };
  ffrequency->translator.procedure = [this](char command, int x, int y) {
    RunReportingErrors(ffrequency.get(), [&] {
      PlotSettings settings = fparameters->Settings();
      ResponseCommandResult result;
      ffrequency->cfrequency->Draw([&](Canvas& canvas) {
        result = ResponseCommand(canvas, views.responseCommand, session.table, settings,
                                 views.plotScales, views.responseCache, command, x, y);
      });
      // The repaint reads the ranges from the window, so they go back there first.
      if (result.settingsChanged) fparameters->Load(settings);
      if (result.repaint) RepaintResponse();
    });
  };
  fparameters->onApply = [this] { RepaintResponse(); };
  for (LimitsWindow* limits : std::initializer_list<LimitsWindow*>{
           flplimits.get(), fhplimits.get(), fbplimits.get(), fbrlimits.get()}) {
    limits->onApply = [this] { RepaintResponse(); };
  }
}

void Application::Activate() {
  RunReportingErrors(ffrequency.get(), [this] {
    const bool first = !views.activated;
    if (!FirstActivation(session, views.activated)) {
      QMessageBox::critical(ffrequency.get(), QStringLiteral("VELK"),
                            QStringLiteral("Not enough memory for a single design."));
      QApplication::exit(1);
      return;
    }
    if (first) LoadSelectedDesign();
  });
}

void Application::RunMenuCommand(int number) {
  RunReportingErrors(ffrequency.get(), [this, number] {
    MenuCommand(session, number, {fapproximation->Settings().filterType});
  });
}

void Application::RunExportCommand(int index) {
  static constexpr ExportFormat kFormats[] = {ExportFormat::kSos, ExportFormat::kMatlab,
                                              ExportFormat::kCmsis, ExportFormat::kJson};
  if (index < 0 || index >= kExportCommandCount) return;
  RunReportingErrors(ffrequency.get(),
                     [this, index] { ExportCommand(session, kFormats[index], askExportPath); });
}

}  // namespace velk
