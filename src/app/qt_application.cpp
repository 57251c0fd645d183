/*
 * Builds the Qt application: it owns one of each tool window, docks them on the main window and
 * routes their signals into the shared DesignSession, most of them as labelled changes recorded in
 * the history's undo stack. Design requests, band edges, precision and plot settings are read from
 * the windows as texts and checked box by box. A refused text is marked at its box and logged
 * once. After each change the response plot, roots plot, pairing table and time response are
 * redrawn from the session. Sessions are saved to and opened from files, and comparing the
 * designs' text with the last saved one drives the window's modified mark. The layout and the
 * recent sessions are kept in an INI file.
 */
#include "app/qt_application.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "app/design_on_return.h"
#include "app/export_command.h"
#include "app/listing_window.h"
#include "app/main_window.h"
#include "app/menu_command.h"
#include "app/messages_window.h"
#include "app/precision_window.h"
#include "app/quantization_view.h"
#include "app/save_question.h"
#include "app/session_menu.h"
#include "app/start_up.h"
#include "app/time_response_view.h"
#include "biquad/auto_pairing.h"
#include "biquad/biquad_structure.h"
#include "biquad/cascade_design.h"
#include "biquad/paint_pairing.h"
#include "biquad/pairing_help.h"
#include "biquad/windows/pairing_window.h"
#include "biquad/windows/quantization_window.h"
#include "biquad/windows/structure_window.h"
#include "core/box_number.h"
#include "core/text_conversion.h"
#include "design/design_command.h"
#include "design/design_selection.h"
#include "design/irregular_design.h"
#include "design/irregular_listing.h"
#include "design/irregular_settings.h"
#include "design/limits_window_choice.h"
#include "design/read_design_request.h"
#include "design/request_box_checks.h"
#include "design/shown_request.h"
#include "design/windows/approximation_window.h"
#include "design/windows/bandpass_limits_window.h"
#include "design/windows/bandreject_limits_window.h"
#include "design/windows/highpass_limits_window.h"
#include "design/windows/irregular_window.h"
#include "design/windows/lowpass_limits_window.h"
#include "numeric/precision_settings.h"
#include "output/design_files.h"
#include "output/file_title.h"
#include "output/session_restore.h"
#include "platform/box_refusal.h"
#include "platform/error_report.h"
#include "platform/picture_actions.h"
#include "platform/radio_group.h"
#include "response/limits_mask.h"
#include "response/plot_box_checks.h"
#include "response/plot_response.h"
#include "response/windows/parameters_window.h"
#include "response/windows/time_response_window.h"
#include "roots/roots_command.h"
#include "roots/roots_plot.h"
#include "roots/windows/roots_window.h"

namespace velk {

namespace {

// The names the docks' places are saved under, in WindowId order.
constexpr std::array<const char*, kWindowCount> kDockNames = {"",
                                                              "approximationDock",
                                                              "messagesDock",
                                                              "parametersDock",
                                                              "precisionDock",
                                                              "lowPassLimitsDock",
                                                              "highPassLimitsDock",
                                                              "bandPassLimitsDock",
                                                              "bandRejectLimitsDock",
                                                              "rootsDock",
                                                              "irregularDock",
                                                              "pairingDock",
                                                              "structureDock"};

// Keys in the layout file: the main window's geometry and dock state, written by SaveLayout and
// read by RestoreLayout, and the list of recent session paths.
constexpr char kGeometryKey[] = "mainWindow/geometry";
constexpr char kStateKey[] = "mainWindow/state";
constexpr char kRecentSessionsKey[] = "sessions/recent";

// Resolves a path against the current working directory, so the session path kept, shown and
// listed among recent sessions does not depend on how it was typed.
std::string AbsolutePath(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

// Decodes the Base64 text a session holds for the window's geometry or state, the reverse of the
// encoding in CaptureSession.
QByteArray FromBase64(const std::string& text) {
  return QByteArray::fromBase64(QByteArray::fromStdString(text));
}

}  // namespace

// Every window is created before any wiring. In the body, the log sinks are set first so the later
// steps can log. The WindowId windows are docked before the time response and quantisation docks
// are added, and all of these docks must exist before ArrangeAllDocks runs in FillScreen or
// directly.
Application::Application(const QString& layoutFile)
    : mainWindow(std::make_unique<MainWindow>()),
      approximationWindow(std::make_unique<ApproximationWindow>()),
      messagesWindow(std::make_unique<MessagesWindow>()),
      parametersWindow(std::make_unique<ParametersWindow>()),
      precisionWindow(std::make_unique<PrecisionWindow>()),
      lowPassLimitsWindow(std::make_unique<LowPassLimitsWindow>()),
      highPassLimitsWindow(std::make_unique<HighPassLimitsWindow>()),
      bandPassLimitsWindow(std::make_unique<BandPassLimitsWindow>()),
      bandRejectLimitsWindow(std::make_unique<BandRejectLimitsWindow>()),
      rootsWindow(std::make_unique<RootsWindow>()),
      irregularWindow(std::make_unique<IrregularWindow>()),
      pairingWindow(std::make_unique<PairingWindow>()),
      structureWindow(std::make_unique<StructureWindow>()),
      listingWindow(std::make_unique<ListingWindow>()),
      timeResponseWindow(std::make_unique<TimeResponseWindow>()),
      quantizationWindow(std::make_unique<QuantizationWindow>()),
      layoutFile_(layoutFile) {
  // Every line logged into the session's log appears in the Messages window.
  session.log.sink = [this](const std::string& line) {
    messagesWindow->AppendLine(QString::fromStdString(line));
  };
  // Errors reported through the error log go into the session's log, and so into the Messages
  // window; the destructor clears this hook.
  SetErrorLog([this](const std::string& line) { LogMessage(session.log, "%s", line.c_str()); });
  mainWindow->onActivated = [this] { Activate(); };
  mainWindow->onCommandTriggered = [this](MenuCommand command) { RunCommand(command); };
  mainWindow->onExportTriggered = [this](int index) { RunExportCommand(index); };
  // The export dialog starts in the folder last used, with the suggested name, and the folder of
  // the chosen path is remembered for the next dialog.
  askExportPath = [this](const std::string& suggested) {
    const QString path =
        QFileDialog::getSaveFileName(mainWindow.get(), QStringLiteral("Export"),
                                     dialogFolder_.StartWith(QString::fromStdString(suggested)));
    dialogFolder_.Remember(path);
    return path.toStdString();
  };
  WireApproximationWindow();
  WireResponsePlot();
  WireIrregularWindow();
  WirePairingWindow();
  WireRootsPlot();
  WirePictures();
  // The loop starts at 1 because WindowId 0 is the main window itself, which is not docked; its
  // entry in kDockNames is empty.
  for (int i = 1; i < kWindowCount; ++i) {
    const auto window = static_cast<WindowId>(i);
    docks_[static_cast<std::size_t>(i)] =
        mainWindow->AddToolDock(Window(window), QString::fromLatin1(kDockNames[i]));
  }
  // The Listing window has no WindowId, so it gets a dock of its own; ArrangeAllDocks tabs it
  // behind Messages.
  listingDock_ = mainWindow->AddToolDock(listingWindow.get(), QStringLiteral("listingDock"));
  WireTimeResponse();
  WireQuantization();
  // Listings from menu commands go to this log, and so to the Listing window rather than Messages;
  // RunCommand passes it in the menu settings.
  listingLog_.sink = [this](const std::string& line) {
    listingWindow->AppendLine(QString::fromStdString(line));
  };
  // A cancelled folder dialog gives an empty path, which ChooseFolder takes as a cancel.
  askFolder = [this](const std::string& start) {
    return QFileDialog::getExistingDirectory(mainWindow.get(), QStringLiteral("Folder"),
                                             QString::fromStdString(start))
        .toStdString();
  };
  mainWindow->onResetLayoutTriggered = [this] { ResetLayout(); };
  mainWindow->onClosing = [this] { SaveLayout(); };
  WireSessionMenu();
  // The Undo and Redo actions act on the history's QUndoStack, and their texts follow the labels
  // given to Changing.
  mainWindow->AddUndoActions(
      history.stack.createUndoAction(mainWindow.get(), QStringLiteral("Undo")),
      history.stack.createRedoAction(mainWindow.get(), QStringLiteral("Redo")));
  // Without a primary screen the window keeps its own size and only the docks are arranged.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    FillScreen(screen);
  } else {
    ArrangeAllDocks();
  }
  savedDesignsText_ = DesignsText(CaptureSession());  // the default session counts as saved
  // Each undo, redo or new entry moves the stack's index and so updates the title and its modified
  // mark.
  QObject::connect(&history.stack, &QUndoStack::indexChanged, mainWindow.get(),
                   [this] { ShowSessionState(); });
  ShowSessionState();
}

// The title names the session file. The modified mark compares the captured designs' text with the
// text last saved or opened, so designs that return to the saved text show as unmodified.
void Application::ShowSessionState() {
  mainWindow->setWindowTitle(QString::fromStdString(SessionWindowTitle(sessionPath_)));
  mainWindow->setWindowModified(DesignsChangedSinceSave());
}

// Every WindowId window in WindowId order, the main window first. The Listing, time response and
// quantisation windows are not among them.
std::vector<QWidget*> Application::Windows() const {
  std::vector<QWidget*> windows;
  for (int i = 0; i < kWindowCount; ++i) windows.push_back(Window(static_cast<WindowId>(i)));
  return windows;
}

// Indexed by WindowId; the constructor sets the entries from 1 up, one dock per tool window.
QDockWidget* Application::Dock(WindowId window) const {
  return docks_[static_cast<std::size_t>(window)];
}

void Application::FillScreen(QScreen* screen) {
  // Maximised, so that the window's frame stays inside the available area too.
  mainWindow->setScreen(screen);
  mainWindow->setGeometry(screen->availableGeometry());
  mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMaximized);
  ArrangeAllDocks();  // the docks' sizes follow the window's
}

// First the default arrangement of the WindowId docks. Then the three extra docks are docked back
// in and tabbed behind Messages, Roots and Pairing respectively.
void Application::ArrangeAllDocks() {
  ArrangeDocksByDefault(*mainWindow, docks_);
  listingDock_->setFloating(false);
  mainWindow->tabifyDockWidget(Dock(WindowId::kMessages), listingDock_);
  timeResponseDock_->setFloating(false);
  mainWindow->tabifyDockWidget(Dock(WindowId::kRoots), timeResponseDock_);
  quantizationDock_->setFloating(false);
  mainWindow->tabifyDockWidget(Dock(WindowId::kPairing), quantizationDock_);
}

// Every dock is hidden first, so after the default arrangement only the Approximation window, the
// limits window of the selected type and Messages show.
void Application::ResetLayout() {
  for (QDockWidget* dock : docks_) {
    if (dock) dock->hide();
  }
  listingDock_->hide();
  timeResponseDock_->hide();
  quantizationDock_->hide();
  ArrangeAllDocks();
  ShowWindow(WindowId::kApproximation);
  ShowLimitsWindow(*this, approximationWindow->Settings().filterType);
  ShowWindow(WindowId::kMessages);
}

// Without a layout file nothing is stored. Otherwise the geometry and dock state go under the
// fixed keys RestoreLayout reads.
void Application::SaveLayout() {
  if (layoutFile_.isEmpty()) return;
  QSettings settings(layoutFile_, QSettings::IniFormat);
  settings.setValue(QString::fromLatin1(kGeometryKey), mainWindow->saveGeometry());
  settings.setValue(QString::fromLatin1(kStateKey), mainWindow->saveState());
}

// Returns false, leaving the layout as it stands, when there is no layout file, either value is
// missing, or Qt rejects the geometry or the state.
bool Application::RestoreLayout() {
  if (layoutFile_.isEmpty()) return false;
  const QSettings settings(layoutFile_, QSettings::IniFormat);
  const QByteArray geometry = settings.value(QString::fromLatin1(kGeometryKey)).toByteArray();
  const QByteArray state = settings.value(QString::fromLatin1(kStateKey)).toByteArray();
  if (geometry.isEmpty() || state.isEmpty()) return false;
  if (!mainWindow->restoreGeometry(geometry) || !mainWindow->restoreState(state)) return false;
  // Of the limits windows only the one of the type shown stays open.
  ShowLimitsWindow(*this, approximationWindow->Settings().filterType);
  return true;
}

// Connects the Approximation window's edits and buttons to changes of the current slot, and makes
// Return in the request and edge boxes press Design.
void Application::WireApproximationWindow() {
  ApproximationWindow& w = *approximationWindow;
  w.designButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // An edit that clears the design keeps what was typed in the slot, so that the slot shows it
  // when it is selected again, and Undo brings the design back.
  w.onFilterTypeChanged = [this] {
    // The limits window shown follows the new type outside the recorded change, since which window
    // shows is not part of the design.
    ShowLimitsWindow(*this, approximationWindow->Settings().filterType);
    Changing("Change filter type", [this] {
      ClearDesign(session);  // the plot redraws with the new type's mask
      KeepShownRequest(session.table.Current(), ReadDesignInputs());
    });
  };
  // The edit may change the rules of other boxes, so marks whose box now holds an accepted text
  // are cleared after the change.
  w.onRequestEdited = [this] {
    Changing("Edit design", [this] {
      ClearDesign(session);
      KeepShownRequest(session.table.Current(), ReadDesignInputs());
    });
    ClearSettledRefusals();
  };
  w.onNumberBoxEdited = [this](QLineEdit* box) {
    // A refused value changes nothing, and neither does the value the design was made with.
    if (!CheckRequestBox(box)) return;
    ClearSettledRefusals();
    // A box with no request kind always clears the design. A request box clears it only when its
    // value differs from the request the design was made with.
    const auto kind = RequestBoxOf(box);
    Changing("Edit design", [&] {
      if (!kind ||
          ChangesRequest(*kind, approximationWindow->Settings(), session.table.Current().request)) {
        ClearDesign(session);
      }
      KeepShownRequest(session.table.Current(), ReadDesignInputs());
    });
  };
  // The design runs only when every request box, the edges of the selected filter type and all
  // precision boxes are accepted. Errors it throws are reported at the Approximation window.
  w.onDesignClicked = [this] {
    RunReportingErrors(approximationWindow.get(), [this] {
      if (!CheckDesignBoxes()) return;
      Changing("Design", [this] { RunDesignCommand(); });
    });
  };
  // Leaving the title box stores the title as a change of its own, without clearing the design.
  w.onTitleLeft = [this] {
    Changing("Change title",
             [this] { StoreTitle(session, approximationWindow->Settings().title); });
  };
  // Selecting another slot is not a recorded change; LoadSelectedDesign only shows what the slot
  // holds.
  w.onDesignNumberEdited = [this] { LoadSelectedDesign(); };
  // Return in a box of the request designs; in the design number box it only selects the slot.
  std::vector<QLineEdit*> boxes = {w.orderBox, w.samplingFrequencyBox, w.aminBox,
                                   w.amaxBox,  w.groupDelayBox,        w.titleBox};
  // The edge boxes of all four limits windows design on Return, not only those of the type shown.
  for (int type = 0; type < 4; ++type) {
    const auto& edges = LimitsWindowOf(static_cast<FilterType>(type)).EdgeBoxes();
    boxes.insert(boxes.end(), edges.begin(), edges.end());
  }
  DesignOnReturn(w.designButton, boxes);
}

// Runs the design from the windows' current texts, then brings the order box, the Irregular window
// and the pairing table in line with the result.
void Application::RunDesignCommand() {
  // Read before DesignCommand, because the run marks the slot as designed.
  const bool fresh = !session.table.Current().filter.designed;  // before the run sets it
  const DesignInputs inputs = ReadDesignInputs();
  const DesignOutcome outcome = DesignCommand(session, inputs);
  // A refused run returns before any window is touched.
  if (outcome == DesignOutcome::kRefused) return;
  Design& d = session.table.Current();
  // The order found from the limits is shown where the order is typed otherwise.
  if (d.request.leastOrder) {
    approximationWindow->orderBox->setText(QString::number(d.request.order));
  }
  // The Irregular window follows the design: its root counts for a fresh design, its
  // extremes when it waits for them.
  IrregularSettings shown = irregularWindow->Settings();
  if (fresh) shown = ShowRootCounts(d, shown);
  if (outcome == DesignOutcome::kAwaitingIrregular) {
    shown = ShowExtremes(d, session.log, shown);
  }
  irregularWindow->Load(shown);
  RepaintPairing();  // the run emptied the sections
}

// Hands the change to the history under the label, which the Undo and Redo actions then show.
void Application::Changing(const char* label, const std::function<void()>& change) {
  history.Record(QString::fromLatin1(label), change);
}

// An empty refusal accepts the box, clears its mark and returns true. Otherwise the box shows its
// caption, ": " and the refusal, and the result is false. The message is logged only when it
// differs from the one the box already showed, so leaving the same refused box twice logs it once.
bool Application::CheckBox(QLineEdit* box, const std::string& refusal) {
  if (refusal.empty()) {
    ClearBoxRefusal(box);
    return true;
  }
  const QString message = BoxCaption(box) + QStringLiteral(": ") + QString::fromStdString(refusal);
  // A refusal already shown at its box is in the log already.
  const bool fresh = message != BoxRefusal(box);
  ShowBoxRefusal(box, message);
  if (fresh) LogMessage(session.log, "%s", message.toStdString().c_str());
  return false;
}

// Maps the five request boxes to their kinds. Any other box, such as the title or an edge, gives
// nullopt.
std::optional<RequestBox> Application::RequestBoxOf(const QLineEdit* box) const {
  const ApproximationWindow& w = *approximationWindow;
  if (box == w.orderBox) return RequestBox::kOrder;
  if (box == w.samplingFrequencyBox) return RequestBox::kSamplingFrequency;
  if (box == w.aminBox) return RequestBox::kAmin;
  if (box == w.amaxBox) return RequestBox::kAmax;
  if (box == w.groupDelayBox) return RequestBox::kGroupDelay;
  return std::nullopt;
}

// Clears the marks of request and edge boxes whose current text would now be accepted, and leaves
// the marks of boxes still refused. Each box of RequestBoxes has a kind, so RequestBoxOf always
// gives a value here.
void Application::ClearSettledRefusals() {
  const ApproximationSettings settings = approximationWindow->Settings();
  for (QLineEdit* box : RequestBoxes()) {
    if (!BoxRefusal(box).isEmpty() && RequestBoxRefusal(*RequestBoxOf(box), settings).empty()) {
      ClearBoxRefusal(box);
    }
  }
  // The edges' rules follow the time kind and the sampling frequency.
  for (int type = 0; type < 4; ++type) {
    const auto filterType = static_cast<FilterType>(type);
    for (QLineEdit* box : LimitsWindowOf(filterType).EdgeBoxes()) {
      if (!BoxRefusal(box).isEmpty() && EdgeRefusalOf(filterType, box).empty()) {
        ClearBoxRefusal(box);
      }
    }
  }
}

// The five boxes that have a RequestBox kind, in the order RequestBoxOf tests them.
std::array<QLineEdit*, 5> Application::RequestBoxes() const {
  const ApproximationWindow& w = *approximationWindow;
  return {w.orderBox, w.samplingFrequencyBox, w.aminBox, w.amaxBox, w.groupDelayBox};
}

// Boxes without a request kind are accepted without a check.
bool Application::CheckRequestBox(QLineEdit* box) {
  const auto kind = RequestBoxOf(box);
  return !kind || CheckBox(box, RequestBoxRefusal(*kind, approximationWindow->Settings()));
}

// An edge's rule may depend on the other edges of its window, so all the window's texts go in,
// with the box's position among them. A box not in that window gives an index equal to the number
// of boxes.
std::string Application::EdgeRefusalOf(FilterType filterType, const QLineEdit* box) const {
  const std::vector<QLineEdit*> boxes = LimitsWindowOf(filterType).EdgeBoxes();
  std::vector<std::string> texts;
  for (const QLineEdit* edge : boxes) texts.push_back(edge->text().toStdString());
  // For example, with four edge boxes, the third one gives index 2.
  const auto index = static_cast<std::size_t>(std::ranges::find(boxes, box) - boxes.begin());
  return EdgeBoxRefusal(index, texts, approximationWindow->Settings(),
                        parametersWindow->Settings().frequencyUnit);
}

// Finds the box's kind and checks it against all five precision texts. A box not listed here gives
// an empty refusal, that is, acceptance.
std::string Application::PrecisionRefusalOf(const QLineEdit* box) const {
  const PrecisionWindow& w = *precisionWindow;
  const std::pair<QLineEdit*, PrecisionBox> boxes[] = {
      {w.maxIterationsBox, PrecisionBox::kMaxIterations},
      {w.minRootToleranceBox, PrecisionBox::kMinRootTolerance},
      {w.maxRootToleranceBox, PrecisionBox::kMaxRootTolerance},
      {w.passesBeforeInversionBox, PrecisionBox::kPassesBeforeInversion},
      {w.optimizationToleranceBox, PrecisionBox::kOptimizationTolerance}};
  for (const auto& [shown, kind] : boxes) {
    if (shown == box) return PrecisionBoxRefusal(kind, w.Settings());
  }
  return {};
}

// Same lookup for the seven plot boxes of the Parameters window, checked against all its settings.
std::string Application::PlotRefusalOf(const QLineEdit* box) const {
  const ParametersWindow& w = *parametersWindow;
  const std::pair<QLineEdit*, PlotBox> boxes[] = {
      {w.frequencyMinBox, PlotBox::kFrequencyMin}, {w.frequencyMaxBox, PlotBox::kFrequencyMax},
      {w.gainMinBox, PlotBox::kGainMin},           {w.gainMaxBox, PlotBox::kGainMax},
      {w.delayMinBox, PlotBox::kDelayMin},         {w.delayMaxBox, PlotBox::kDelayMax},
      {w.segmentsBox, PlotBox::kSegments}};
  for (const auto& [shown, kind] : boxes) {
    if (shown == box) return PlotBoxRefusal(kind, w.Settings());
  }
  return {};
}

std::vector<QLineEdit*> Application::PrecisionBoxes() const {
  const PrecisionWindow& w = *precisionWindow;
  return {w.maxIterationsBox, w.minRootToleranceBox, w.maxRootToleranceBox,
          w.passesBeforeInversionBox, w.optimizationToleranceBox};
}

std::vector<QLineEdit*> Application::PlotBoxes() const {
  const ParametersWindow& w = *parametersWindow;
  return {w.frequencyMinBox, w.frequencyMaxBox, w.gainMinBox, w.gainMaxBox,
          w.delayMinBox,     w.delayMaxBox,     w.segmentsBox};
}

// CheckBox stands before the && so it runs for every box even after a refusal: every refused box
// gets its mark, and the result is false if any was refused.
bool Application::CheckEdgeBoxes(FilterType filterType) {
  bool accepted = true;
  for (QLineEdit* box : LimitsWindowOf(filterType).EdgeBoxes()) {
    accepted = CheckBox(box, EdgeRefusalOf(filterType, box)) && accepted;
  }
  return accepted;
}

// Same pattern for the five precision boxes.
bool Application::CheckPrecisionBoxes() {
  bool accepted = true;
  for (QLineEdit* box : PrecisionBoxes()) {
    accepted = CheckBox(box, PrecisionRefusalOf(box)) && accepted;
  }
  return accepted;
}

// Same pattern for the seven plot boxes.
bool Application::CheckPlotBoxes() {
  bool accepted = true;
  for (QLineEdit* box : PlotBoxes()) accepted = CheckBox(box, PlotRefusalOf(box)) && accepted;
  return accepted;
}

// Hands each group of boxes to ClearRefusalsOnceAccepted together with the rule that judges its
// text: the request boxes, the edges of all four filter types, the precision boxes and the plot
// boxes.
void Application::WatchBoxRefusals() {
  const auto requestBoxes = RequestBoxes();
  ClearRefusalsOnceAccepted({requestBoxes.begin(), requestBoxes.end()}, [this](QLineEdit* box) {
    return RequestBoxRefusal(*RequestBoxOf(box), approximationWindow->Settings());
  });
  for (int type = 0; type < 4; ++type) {
    const auto filterType = static_cast<FilterType>(type);
    ClearRefusalsOnceAccepted(
        LimitsWindowOf(filterType).EdgeBoxes(),
        [this, filterType](QLineEdit* box) { return EdgeRefusalOf(filterType, box); });
  }
  ClearRefusalsOnceAccepted(PrecisionBoxes(),
                            [this](QLineEdit* box) { return PrecisionRefusalOf(box); });
  ClearRefusalsOnceAccepted(PlotBoxes(), [this](QLineEdit* box) { return PlotRefusalOf(box); });
}

// Every check runs even after a refusal, so that all refused boxes are marked. Edges are checked
// only for the selected filter type.
bool Application::CheckDesignBoxes() {
  const ApproximationWindow& w = *approximationWindow;
  bool accepted = true;
  for (QLineEdit* box : RequestBoxes()) accepted = CheckRequestBox(box) && accepted;
  accepted = CheckEdgeBoxes(static_cast<FilterType>(w.Settings().filterType)) && accepted;
  return CheckPrecisionBoxes() && accepted;
}

// filterType must be 0 to 3, in the order low pass, high pass, band pass, band reject, to pick its
// window from the array.
LimitsWindow& Application::LimitsWindowOf(FilterType filterType) const {
  LimitsWindow* windows[] = {lowPassLimitsWindow.get(), highPassLimitsWindow.get(),
                             bandPassLimitsWindow.get(), bandRejectLimitsWindow.get()};
  return *windows[static_cast<int>(filterType)];
}

// Selects the slot the design number box names. When SelectDesign gives nothing, the box goes back
// to the current slot's number, which is one-based, as in slot 0 showing 1.
void Application::LoadSelectedDesign() {
  const int shownType = approximationWindow->Settings().filterType;
  const auto settings = SelectDesign(session, approximationWindow->Settings().number);
  if (!settings) {
    approximationWindow->designNumberBox->setText(QString::number(session.table.currentDesign + 1));
    return;
  }
  // The window shows the slot's settings and then its edges. The limits window changes only when
  // the type differs, and the pairing view's state is reset before every view redraws.
  approximationWindow->Load(*settings);
  LoadDesignEdges(session.table.Current());
  if (settings->filterType != shownType) ShowLimitsWindow(*this, settings->filterType);
  views.pairing = {};  // a pole typed for the design shown before
  ShowDesigns();
}

// Logs the text given, then shows the current slot as if just selected. The request boxes' marks
// are cleared, since they concern texts no longer shown.
void Application::ShowRestoredDesigns(const QString& done) {
  LogMessage(session.log, "%s", done.toStdString().c_str());
  approximationWindow->designNumberBox->setText(QString::number(session.table.currentDesign + 1));
  LoadSelectedDesign();
  for (QLineEdit* box : RequestBoxes()) ClearBoxRefusal(box);
  const Design& current = session.table.Current();
  // For a designed irregular approximation, the Irregular window shows the design's root counts.
  if (current.filter.designed && current.request.approximation == ApproximationKind::kIrregular) {
    irregularWindow->Load(ShowRootCounts(current, irregularWindow->Settings()));
  }
}

// Only a designed slot's edges are loaded, as texts in the frequency unit the Parameters window
// selects, and the marks on that window's edges are cleared.
void Application::LoadDesignEdges(const Design& design) {
  const DesignRequest& request = design.request;
  if (!design.filter.designed) return;
  LimitsWindow& window = LimitsWindowOf(request.filterType);
  window.LoadEdges(EdgeTexts(request, parametersWindow->Settings().frequencyUnit));
  for (QLineEdit* box : window.EdgeBoxes()) ClearBoxRefusal(box);
}

// The response cache is dropped before repainting so the plot is computed afresh from the designs.
// Roots, pairing and time response follow.
void Application::ShowDesigns() {
  InvalidateResponse(views.responseCache);
  RepaintResponse();
  RepaintRoots();
  RepaintPairing();
  timeResponseView_->DesignsChanged();
}

Application::~Application() {
  // The windows go first; nothing may log into the Messages window once it is gone.
  SetErrorLog(nullptr);
  session.log.sink = nullptr;
}

// nullptr only for a value outside WindowId's listed cases.
QWidget* Application::Window(WindowId window) const {
  switch (window) {
    case WindowId::kMain:
      return mainWindow.get();
    case WindowId::kApproximation:
      return approximationWindow.get();
    case WindowId::kMessages:
      return messagesWindow.get();
    case WindowId::kParameters:
      return parametersWindow.get();
    case WindowId::kPrecision:
      return precisionWindow.get();
    case WindowId::kLowPassLimits:
      return lowPassLimitsWindow.get();
    case WindowId::kHighPassLimits:
      return highPassLimitsWindow.get();
    case WindowId::kBandPassLimits:
      return bandPassLimitsWindow.get();
    case WindowId::kBandRejectLimits:
      return bandRejectLimitsWindow.get();
    case WindowId::kRoots:
      return rootsWindow.get();
    case WindowId::kIrregular:
      return irregularWindow.get();
    case WindowId::kPairing:
      return pairingWindow.get();
    case WindowId::kStructure:
      return structureWindow.get();
  }
  return nullptr;
}

// The main window is shown, raised and given focus; any other window goes through its dock.
void Application::ShowWindow(WindowId window) {
  if (window == WindowId::kMain) {
    mainWindow->show();
    mainWindow->raise();
    mainWindow->activateWindow();
    return;
  }
  // A tabbed dock comes to the front of its group, beside the controls rather than over them.
  QDockWidget* dock = Dock(window);
  dock->show();
  dock->raise();
}

void Application::HideWindow(WindowId window) {
  if (window == WindowId::kMain) {
    mainWindow->hide();
    return;
  }
  Dock(window)->hide();
}

// True only for Yes; No is the default button, and every other answer gives false.
bool Application::AskYesNo(const std::string& text, const std::string& caption) {
  return QMessageBox::question(QApplication::activeWindow(), QString::fromStdString(caption),
                               QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Saves the layout before asking Qt to leave the event loop.
void Application::Quit() {
  SaveLayout();
  QApplication::quit();
}

void Application::RepaintResponse() {
  mainWindow->responsePlot->Repaint();
  if (quantizationView_) quantizationView_->ShowCoefficientBits();  // the cascade may be new
}

// The four inputs a design reads, all taken as the windows show them now, edges of all four types
// included.
DesignInputs Application::ReadDesignInputs() const {
  return {approximationWindow->Settings(), ReadBandLimits(),
          parametersWindow->Settings().frequencyUnit, precisionWindow->Settings()};
}

void Application::RepaintRoots() {
  rootsWindow->rootsPlot->Repaint();
}

void Application::DesignsChanged() {
  ShowDesigns();
}

// The roots plot paints from the session's designs. A command, given as a character and a
// position, runs on the plot's canvas, and the plot repaints only when the command reports that
// the view changed.
void Application::WireRootsPlot() {
  rootsWindow->rootsPlot->paintProcedure = [this](Canvas& canvas) {
    PlotRoots(canvas, session.table, PlotSettingsInForce(), views.rootsViews, views.rootsLayout,
              views.rootsCommand.cursor,
              quantizationView_ ? quantizationView_->RootsOverlayFor() : nullptr);
  };
  rootsWindow->translator.procedure = [this](char command, int x, int y) {
    bool viewChanged = false;
    rootsWindow->rootsPlot->Draw([&](Canvas& canvas) {
      viewChanged = RootsCommand(canvas, views.rootsCommand, views.rootsViews, views.rootsLayout,
                                 session.table, PlotSettingsInForce(), command, x, y);
    });
    if (viewChanged) RepaintRoots();
  };
}

// Adds the time response dock that ArrangeAllDocks tabs behind Roots. The view checks its boxes
// through CheckBox and reports errors at its own window; Ctrl+T toggles the dock.
void Application::WireTimeResponse() {
  timeResponseDock_ =
      mainWindow->AddToolDock(timeResponseWindow.get(), QStringLiteral("timeResponseDock"));
  timeResponseView_ = std::make_unique<TimeResponseView>(
      *timeResponseWindow, session,
      [this](QLineEdit* box, const std::string& refusal) { return CheckBox(box, refusal); },
      [this](const std::function<void()>& operation) {
        RunReportingErrors(timeResponseWindow.get(), operation);
      });
  QAction* show = timeResponseDock_->toggleViewAction();
  show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QObject::connect(timeResponseDock_, &QDockWidget::visibilityChanged, timeResponseWindow.get(),
                   [this](bool visible) {
                     // The view is told each time the dock becomes visible, whether through the
                     // toggle or a tab.
                     if (visible) timeResponseView_->Shown();
                   });
}

// Adds the quantisation dock. Its view gets a callback that repaints the response and roots plots.
void Application::WireQuantization() {
  quantizationDock_ =
      mainWindow->AddToolDock(quantizationWindow.get(), QStringLiteral("quantizationDock"));
  quantizationView_ = std::make_unique<QuantizationView>(*quantizationWindow, session, [this] {
    RepaintResponse();
    RepaintRoots();
  });
}

// Gives the response, roots and structure pictures actions that save them, logging into the
// session's log and reporting errors at the main window.
void Application::WirePictures() {
  const auto log = [this](const std::string& line) { LogMessage(session.log, "%s", line.c_str()); };
  const auto run = [this](const std::function<void()>& operation) {
    RunReportingErrors(mainWindow.get(), operation);
  };
  // Each picture is drawn afresh with scales of its own, so the views' cursors keep theirs.
  const auto drawResponse = [this](PictureBackground background) {
    return [this, background](Canvas& canvas) {
      PlotSettings settings = PlotSettingsInForce();
      PlotScales scales;
      PlotResponse(canvas, session.table, settings, ReadLimitsMask(settings), scales,
                   views.responseCache, nullptr, PaletteFor(background),
                   QuantizedGainOverlay(settings));
    };
  };
  // The response picture has the plot's current size and is drawn on a black or a white background
  // with the matching palette.
  PictureSource response{[this] { return mainWindow->responsePlot->size(); },
                         drawResponse(PictureBackground::kBlack),
                         drawResponse(PictureBackground::kWhite)};
  QAction* saveResponse =
      AddPictureActions(mainWindow->responsePlot, response, log, run, &dialogFolder_);
  // Ctrl+P saves the response picture from anywhere in the main window, not only when the plot has
  // focus.
  saveResponse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  saveResponse->setShortcutContext(Qt::WindowShortcut);
  // The roots picture uses a layout and cursor of its own, so the live view's layout and cursor
  // stay as they are.
  PictureSource roots{
      [this] { return rootsWindow->rootsPlot->size(); },
      [this](Canvas& canvas) {
        RootsLayout layout;
        RootCursor cursor;
        PlotRoots(canvas, session.table, PlotSettingsInForce(), views.rootsViews, layout, cursor,
                  quantizationView_ ? quantizationView_->RootsOverlayFor() : nullptr);
      }};
  AddPictureActions(rootsWindow->rootsPlot, roots, log, run, &dialogFolder_);
  // The structure picture has a fixed size and does not depend on the designs.
  PictureSource structure{[] { return QSize(kStructureWidth, kStructureHeight); },
                          [](Canvas& canvas) { DrawBiquadStructure(canvas); }};
  AddPictureActions(structureWindow->structurePicture, structure, log, run, &dialogFolder_);
}

// The quantised gain is drawn over the plot only when the plotted function is kInverseH and the
// quantisation view exists.
const GainOverlay* Application::QuantizedGainOverlay(const PlotSettings& settings) {
  return settings.plottedFunction == kInverseH && quantizationView_
             ? quantizationView_->ResponseOverlay()
             : nullptr;
}

// The table is resized to the current design's extent before it repaints.
void Application::RepaintPairing() {
  const PairingTableSize table = PairingTableExtent(session.table.Current());
  pairingWindow->FitTable(table.width, table.height);
  pairingWindow->pairingView->Repaint();
}

void Application::WirePairingWindow() {
  PairingWindow& w = *pairingWindow;
  w.pairingView->paintProcedure = [this](Canvas& canvas) {
    PaintPairing(canvas, session.table.Current());
  };
  // Each pairing command on the table is a recorded change. The table repaints only when
  // PairingCommand reports that something changed.
  w.translator.procedure = [this](char command, int x, int y) {
    Changing("Pairing", [&] {
      if (PairingCommand(views.pairing, session.table.Current(), command, x, y)) {
        RepaintPairing();
      }
    });
  };
  w.onHelpClicked = [this] { LogPairingHelp(session.log); };
  w.onAutoPairClicked = [this] {
    views.pairing.typedPole = 0;  // a number typed before must not move a pole afterwards
    Changing("Auto pairing", [this] {
      if (AutoPair(session.log, session.table.Current())) RepaintPairing();
    });
  };
  // Designing the biquads repaints the response only when DesignCascade succeeds. Errors are
  // reported at the Pairing window.
  w.onDesignBiquadsClicked = [this] {
    RunReportingErrors(pairingWindow.get(), [this] {
      Changing("Design biquads", [this] {
        if (DesignCascade(session.log, session.table.Current())) RepaintResponse();
      });
    });
  };
}

void Application::WireIrregularWindow() {
  IrregularWindow& w = *irregularWindow;
  using Operation = IrregularSettings (*)(Design&, MessageLog&, IrregularSettings);
  // A text that is not a number is refused at its box (the box edited, or the one holding it).
  const auto edit = [this](Operation operation, QLineEdit* edited) {
    return [this, operation, edited] {
      IrregularWindow& window = *irregularWindow;
      try {
        Changing("Irregular settings", [&] {
          window.Load(operation(session.table.Current(), session.log, window.Settings()));
        });
        ClearBoxRefusal(edited);
      } catch (const NotANumber& error) {
        // The mark goes to the box holding the unreadable text: the edited box when its text
        // matches, else the last box of the window whose text matches, else the edited box anyway.
        // The refusal comes from reading that text again.
        QLineEdit* holder = edited;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
          if (box->text().toStdString() == error.text()) holder = box;
        }
        if (edited->text().toStdString() == error.text()) holder = edited;
        CheckBox(holder, ReadBoxNumber(error.text()).refusal);
      }
    };
  };
  w.onAttenuationZerosAtZeroEdited = edit(SetAttenuationZerosAtZero, w.attenuationZerosAtZeroBox);
  w.onTransmissionZerosAtInfinityEdited =
      edit(SetTransmissionZerosAtInfinity, w.transmissionZerosAtInfinityBox);
  w.onPassbandExtremeNumberEdited = edit(ShowPassbandExtreme, w.passbandExtremeNumberBox);
  w.onPassbandExtremeValueEdited = edit(SetPassbandExtremeValue, w.passbandExtremeValueBox);
  w.onPassbandExtremeAttenuationEdited =
      edit(SetPassbandExtremeAttenuation, w.passbandExtremeAttenuationBox);
  w.onStopbandExtremeNumberEdited = edit(ShowStopbandExtreme, w.stopbandExtremeNumberBox);
  w.onStopbandExtremeValueEdited = edit(SetStopbandExtremeValue, w.stopbandExtremeValueBox);
  w.onStopbandExtremeAttenuationEdited =
      edit(SetStopbandExtremeAttenuation, w.stopbandExtremeAttenuationBox);
  w.onListExtremesClicked = [this] { ListExtremes(session.table.Current(), session.log); };
  // Completing the design reads all the design inputs before the change. Errors are reported at
  // the Irregular window.
  w.onCompleteDesignClicked = [this] {
    RunReportingErrors(irregularWindow.get(), [this] {
      const DesignInputs inputs = ReadDesignInputs();
      Changing("Complete design", [&] { CompleteDesign(session, inputs); });
      RepaintPairing();  // the run emptied the sections
    });
  };
  w.onHelpClicked = [this] { IrregularHelp(session.log); };
  // Its boxes are marked only for a text that is not a number: the mark goes once the box holds
  // one, typed or shown by the program.
  const QList<QLineEdit*> boxes = w.findChildren<QLineEdit*>();
  ClearRefusalsOnceAccepted({boxes.begin(), boxes.end()}, [](QLineEdit* box) {
    return ReadBoxNumber(box->text().toStdString()).refusal;
  });
}

// Without limits on the plot, an empty mask is returned. Otherwise the mask is made of the
// selected type's amax, amin and band edges, kept in views so that it can stand in while a text is
// refused.
LimitsMaskInputs Application::ReadLimitsMask(const PlotSettings& settings) {
  if (!settings.limits) return {};
  const ApproximationSettings a = approximationWindow->Settings();
  const auto type = static_cast<FilterType>(a.filterType);
  // While a box holds a refused text the mask keeps the limits last read.
  try {
    views.maskInForce = {type, TextToNumber(a.amax), TextToNumber(a.amin),
                         ReadBandEdges(ReadBandLimits(), type)};
  } catch (const NotANumber&) {
  }
  return views.maskInForce;
}

// Gives the settings drawing uses. The window's choices always apply, but its range and segment
// texts apply only when all plot boxes are accepted. Otherwise the values last accepted stay, so a
// refused range never reaches the plot.
PlotSettings Application::PlotSettingsInForce() {
  const PlotSettings shown = parametersWindow->Settings();
  PlotSettings& inForce = views.plotSettingsInForce;
  const bool accepted = std::ranges::all_of(
      kPlotBoxes, [&shown](PlotBox box) { return PlotBoxRefusal(box, shown).empty(); });
  if (accepted) {
    inForce = shown;
  } else {
    // The texts last accepted, with the window's choices as they stand.
    PlotSettings choices = shown;
    choices.frequencyMin = inForce.frequencyMin;
    choices.frequencyMax = inForce.frequencyMax;
    choices.gainMin = inForce.gainMin;
    choices.gainMax = inForce.gainMax;
    choices.delayMin = inForce.delayMin;
    choices.delayMax = inForce.delayMax;
    choices.segments = inForce.segments;
    inForce = choices;
  }
  return inForce;
}

// The edge texts of all four limits windows, in FilterType order.
BandLimits Application::ReadBandLimits() const {
  return {lowPassLimitsWindow->Texts(), highPassLimitsWindow->Texts(),
          bandPassLimitsWindow->Texts(), bandRejectLimitsWindow->Texts()};
}

// The response plot paints with the settings in force. PlotResponse may change the frequency
// scale, and that scale is written back to the selector.
void Application::WireResponsePlot() {
  mainWindow->responsePlot->paintProcedure = [this](Canvas& canvas) {
    RunReportingErrors(mainWindow.get(), [&] {
      PlotSettings settings = PlotSettingsInForce();
      const LimitsMaskInputs mask = ReadLimitsMask(settings);
      try {
        PlotResponse(canvas, session.table, settings, mask, views.plotScales, views.responseCache,
                     &views.responseCommand.cursor, kDarkPalette, QuantizedGainOverlay(settings));
      } catch (...) {
        // Written back even when plotting throws, since the scale may already have changed before
        // the failure.
        parametersWindow->frequencyScaleSelector->setItemIndex(settings.frequencyScale);
        throw;
      }
      // The plot falls back to a linear scale when a logarithmic one cannot show the range.
      parametersWindow->frequencyScaleSelector->setItemIndex(settings.frequencyScale);
      parametersWindow->ShowDelayRange(settings);
    });
  };
  // Any change of a plot setting drops the cached response, and ShowSessionState works out the
  // modified mark again.
  parametersWindow->onSettingChanged = [this] {
    InvalidateResponse(views.responseCache);
    ShowSessionState();
  };
  // A command on the plot may change the settings and the scales. Changed settings are loaded back
  // into the Parameters window before the repaint.
  mainWindow->translator.procedure = [this](char command, int x, int y) {
    RunReportingErrors(mainWindow.get(), [&] {
      PlotSettings settings = PlotSettingsInForce();
      ResponseCommandResult result;
      mainWindow->responsePlot->Draw([&](Canvas& canvas) {
        result = ResponseCommand(canvas, views.responseCommand, session.table, settings,
                                 views.plotScales, views.responseCache, command, x, y);
      });
      // The repaint reads the ranges from the window, so they go back there first.
      if (result.settingsChanged) parametersWindow->Load(settings);
      if (result.repaint) RepaintResponse();
    });
  };
  // Apply repaints only when all seven plot boxes are accepted; the checks mark each refused box.
  parametersWindow->onApplyClicked = [this] {
    if (CheckPlotBoxes()) RepaintResponse();
    ShowSessionState();
  };
  // Each limits window's Apply checks only its own edges before repainting.
  for (int type = 0; type < 4; ++type) {
    const auto filterType = static_cast<FilterType>(type);
    LimitsWindowOf(filterType).onApplyClicked = [this, filterType] {
      if (CheckEdgeBoxes(filterType)) RepaintResponse();
    };
  }
  // The boxes are checked when they are left.
  for (QLineEdit* box : PlotBoxes()) {
    QObject::connect(box, &QLineEdit::editingFinished, parametersWindow.get(),
                     [this] { CheckPlotBoxes(); });
  }
  for (QLineEdit* box : PrecisionBoxes()) {
    QObject::connect(box, &QLineEdit::editingFinished, precisionWindow.get(),
                     [this] { CheckPrecisionBoxes(); });
  }
  WatchBoxRefusals();
}

// The first activation prepares the session; if that fails, the program says so and exits with
// code 1. A session asked for before the first activation opens here, once, because std::exchange
// empties the waiting path.
void Application::Activate() {
  RunReportingErrors(mainWindow.get(), [this] {
    const bool first = !views.activated;
    if (!FirstActivation(session, views.activated)) {
      QMessageBox::critical(mainWindow.get(), QStringLiteral("VELK"),
                            QStringLiteral("Not enough memory for a single design."));
      QApplication::exit(1);
      return;
    }
    if (first) LoadSelectedDesign();
  });
  if (views.activated && !sessionOnStart_.empty()) OpenSession(std::exchange(sessionOnStart_, {}));
}

// Builds the menu settings: listings go to the Listing window with all digits, and the
// unsaved-designs question only arises for Quit. A command that writes files first needs a folder,
// and returns when the folder is cancelled or replacing is refused.
void Application::RunCommand(MenuCommand command) {
  RunReportingErrors(mainWindow.get(), [this, command] {
    MenuSettings settings{approximationWindow->Settings().filterType, &listingLog_, ""};
    settings.listingDigits = ListingDigits::kAll;  // the Listing window is read and copied
    settings.designsChanged = command == MenuCommand::kQuit && DesignsChangedSinceSave();
    settings.askToSave = [](const std::string& text, const std::string& caption) {
      return AskToSave(QApplication::activeWindow(), text, caption);
    };
    settings.saveSession = [this] { return SaveSession(false); };
    const bool listing =
        command == MenuCommand::kListDesign || command == MenuCommand::kListAllDesigns;
    if (listing) listingWindow->Clear();
    // With an empty directory this only finds out whether the command writes any files.
    const std::vector<std::string> files = FilesWritten(command, "");
    if (!files.empty() && !ChooseFolder(command, settings.directory)) return;
    RunMenuCommand(session, command, settings);
    // The Listing dock comes forward only when the listing produced text.
    if (listing && !listingWindow->listingView->document()->isEmpty()) {
      listingDock_->show();
      listingDock_->raise();
    }
  });
}

// The paths a command writes in directory: the design files of the current slot or of every slot,
// or the multiplier file of a designed digital cascade whose title can name a file. Every other
// command gives none.
std::vector<std::string> Application::FilesWritten(MenuCommand command,
                                                   const std::string& directory) const {
  const DesignTable& table = session.table;
  std::vector<std::string> files;
  const auto add = [&files](const std::vector<std::string>& more) {
    files.insert(files.end(), more.begin(), more.end());
  };
  switch (command) {
    case MenuCommand::kSaveDesign:
      add(DesignFilePaths(table.Current(), directory));
      break;
    case MenuCommand::kSaveAllDesigns:
      for (int i = 0; i < table.designCount; ++i) {
        add(DesignFilePaths(table.designs[static_cast<std::size_t>(i)], directory));
      }
      break;
    case MenuCommand::kBiquadMultipliers:
      if (table.Current().cascade.designed && table.Current().IsDigital() &&
          TitleCanNameFile(table.Current().request.title)) {
        files.push_back(DesignFilePath(directory, table.Current().request.title, "mul"));
      }
      break;
    default:
      break;
  }
  return files;
}

// Asks for a folder, starting where the dialogs last were, and remembers it. Then asks before
// replacing files already there, as in "Replace 2 files in" the folder. directory changes only
// when the function returns true.
bool Application::ChooseFolder(MenuCommand command, std::string& directory) {
  const std::string folder = askFolder(dialogFolder_.Start().toStdString());
  if (folder.empty()) return false;  // cancelled
  dialogFolder_.Remember(QString::fromStdString(folder), true);
  const std::vector<std::string> existing = ExistingFiles(FilesWritten(command, folder));
  if (!existing.empty()) {
    const std::string question = "Replace " + std::to_string(existing.size()) +
                                 (existing.size() == 1 ? " file" : " files") + " in " + folder +
                                 "?";
    if (!AskYesNo(question, "Confirmation")) return false;
  }
  directory = folder;
  return true;
}

// index follows kFormats: kSos, kMatlab, kCmsis, kJson; an index outside them does nothing.
// Quantised coefficients go with every format but kMatlab, and only when the quantisation view
// gives a format in force.
void Application::RunExportCommand(int index) {
  static constexpr ExportFormat kFormats[] = {ExportFormat::kSos, ExportFormat::kMatlab,
                                              ExportFormat::kCmsis, ExportFormat::kJson};
  if (index < 0 || index >= kExportCommandCount) return;
  RunReportingErrors(mainWindow.get(), [this, index] {
    // The coefficients the Quantisation window analysed go into the file with the exact ones.
    const ExportFormat format = kFormats[index];
    const std::optional<CoefficientFormat> quantize =
        format != ExportFormat::kMatlab && quantizationView_ ? quantizationView_->FormatInForce()
                                                             : std::nullopt;
    ExportCommand(session, format, askExportPath, quantize);
  });
}

// Wires the session menu. The session dialog starts at the session's file when there is one, else
// in the last folder, and the recent paths are loaded from the layout file when there is one.
void Application::WireSessionMenu() {
  askSessionPath = [this](bool forSaving) {
    const QString start =
        sessionPath_.empty() ? dialogFolder_.Start() : QString::fromStdString(sessionPath_);
    const QString filter = QStringLiteral("VELK sessions (*.velk)");
    const QString path = forSaving
                             ? QFileDialog::getSaveFileName(
                                   mainWindow.get(), QStringLiteral("Save session"), start, filter)
                             : QFileDialog::getOpenFileName(
                                   mainWindow.get(), QStringLiteral("Open session"), start, filter);
    dialogFolder_.Remember(path);
    return path.toStdString();
  };
  mainWindow->onSaveSessionTriggered = [this](bool askFile) { SaveSession(askFile); };
  mainWindow->onOpenSessionTriggered = [this] {
    const std::string path = askSessionPath(false);
    if (!path.empty()) OpenSession(path);
  };
  mainWindow->onRecentSessionTriggered = [this](const std::string& path) {
    OpenRecentSession(path);
  };
  if (!layoutFile_.isEmpty()) {
    const QSettings settings(layoutFile_, QSettings::IniFormat);
    for (const QString& path :
         settings.value(QString::fromLatin1(kRecentSessionsKey)).toStringList()) {
      recentSessions_.push_back(path.toStdString());
    }
  }
  mainWindow->ShowRecentSessions(recentSessions_);
}

// The designs, the plot settings in force, and the main window's geometry and state as Base64
// text.
Session Application::CaptureSession() {
  Session captured = CaptureDesigns(session.table);
  captured.plot = PlotSettingsInForce();
  captured.windowGeometry = mainWindow->saveGeometry().toBase64().toStdString();
  captured.windowState = mainWindow->saveState().toBase64().toStdString();
  return captured;
}

bool Application::DesignsChangedSinceSave() {
  return DesignsText(CaptureSession()) != savedDesignsText_;
}

// Writes to the session's file, or to one asked for when askFile is set or no file is known; a
// chosen name gets the session extension and is made absolute. Returns true only when written. A
// cancel or a failed write leaves the session's path and saved text as they were.
bool Application::SaveSession(bool askFile) {
  bool saved = false;
  RunReportingErrors(mainWindow.get(), [this, askFile, &saved] {
    std::string path = sessionPath_;
    if (askFile || path.empty()) {
      const std::string chosen = askSessionPath(true);
      if (chosen.empty()) return;  // cancelled
      path = AbsolutePath(WithSessionExtension(chosen));
    }
    const Session captured = CaptureSession();
    if (!WriteSessionFile(session.log, path, captured)) return;
    LogMessage(session.log, "Session saved: %s", path.c_str());
    RememberSession(path, captured);
    saved = true;
  });
  return saved;
}

// The file is read before the question, so a file that cannot be read is reported without asking.
// Showing it is recorded as one change, and the path then becomes the session's file.
bool Application::OpenSession(const std::string& requested) {
  const std::string path = AbsolutePath(requested);
  const SessionReading reading = ReadSessionFile(path);
  if (!reading.session) {
    ShowErrorReport(mainWindow.get(), std::runtime_error(reading.error));
    return false;
  }
  if (DesignsChangedSinceSave() &&
      !AskYesNo(
          "Designs changed since the last save are not saved.\nOpen " + path + " in their place?",
          "Confirmation")) {
    return false;
  }
  bool opened = false;
  RunReportingErrors(mainWindow.get(), [&] {
    Changing("Open session", [&] { ShowSession(*reading.session, path); });
    RememberSession(path, CaptureSession());
    opened = true;
  });
  return opened;
}

// Before the first activation the path waits in sessionOnStart_ until Activate opens it.
void Application::OpenSessionOnStart(const std::string& path) {
  if (views.activated) {
    OpenSession(path);
  } else {
    sessionOnStart_ = path;
  }
}

void Application::ShowSession(const Session& saved, const std::string& path) {
  // The plot settings first: the limits windows show the edges in the plot's unit.
  parametersWindow->Load(saved.plot);
  // Marks any refused text the saved plot settings brought, before the cache is dropped.
  CheckPlotBoxes();
  InvalidateResponse(views.responseCache);
  // An empty geometry or state leaves the window as it is.
  if (!saved.windowGeometry.empty()) mainWindow->restoreGeometry(FromBase64(saved.windowGeometry));
  if (!saved.windowState.empty()) mainWindow->restoreState(FromBase64(saved.windowState));
  RestoreDesigns(session, saved, path);
  approximationWindow->designNumberBox->setText(QString::number(session.table.currentDesign + 1));
  LoadSelectedDesign();
  ShowLimitsWindow(*this, approximationWindow->Settings().filterType);
  const Design& current = session.table.Current();
  if (current.filter.designed && current.request.approximation == ApproximationKind::kIrregular) {
    irregularWindow->Load(ShowRootCounts(current, irregularWindow->Settings()));
  }
}

// Makes path the session's file and the designs' text the saved one, moves the path into the
// recent list, stores that list and updates the title.
void Application::RememberSession(const std::string& path, const Session& saved) {
  sessionPath_ = path;
  savedDesignsText_ = DesignsText(saved);
  recentSessions_ = AddRecentSession(recentSessions_, path);
  StoreRecentSessions();
  ShowSessionState();
}

// A path no longer on disk is dropped from the list and the drop is logged; a path that exists
// opens as usual.
void Application::OpenRecentSession(std::string path) {
  if (QFileInfo::exists(QString::fromStdString(path))) {
    OpenSession(path);
    return;
  }
  std::erase(recentSessions_, path);
  StoreRecentSessions();
  LogMessage(session.log, "* Session file %s does not exist: removed from the recent sessions",
             path.c_str());
}

// The menu follows the list even without a layout file; only storing the list needs one.
void Application::StoreRecentSessions() {
  mainWindow->ShowRecentSessions(recentSessions_);
  if (layoutFile_.isEmpty()) return;
  QStringList paths;
  for (const std::string& path : recentSessions_) paths << QString::fromStdString(path);
  QSettings settings(layoutFile_, QSettings::IniFormat);
  settings.setValue(QString::fromLatin1(kRecentSessionsKey), paths);
}

}  // namespace velk
