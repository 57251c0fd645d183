#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/design_history.h"
#include "app/dock_arrangement.h"
#include "app/menu_command.h"
#include "app/view_state.h"
#include "core/band_limits.h"
#include "core/ui.h"
#include "design/design_inputs.h"
#include "design/design_session.h"
#include "design/request_box_checks.h"
#include "output/session_file.h"
#include "platform/dialog_folder.h"
#include "response/limits_mask.h"
#include "response/plot_response.h"

class QDockWidget;
class QLineEdit;
class QScreen;
class QWidget;

namespace velk {

class MainWindow;
class ApproximationWindow;
class MessagesWindow;
class ParametersWindow;
class PrecisionWindow;
class LimitsWindow;
class LowPassLimitsWindow;
class HighPassLimitsWindow;
class BandPassLimitsWindow;
class BandRejectLimitsWindow;
class RootsWindow;
class IrregularWindow;
class PairingWindow;
class StructureWindow;
class ListingWindow;
class TimeResponseWindow;
class TimeResponseView;
class QuantizationWindow;
class QuantizationView;

// The running program: the thirteen windows, created main window first, the twelve others docked
// in it, the program-wide state, and the routes from the windows' events to the operations.
//
// The main window's geometry and the docks' arrangement are kept in the settings file
// `layoutFile` (an INI file), saved when the program ends and restored by RestoreLayout; with no
// file they are neither saved nor restored. The same file keeps the recent sessions.
class Application : public Ui {
 public:
  explicit Application(const QString& layoutFile = {});
  ~Application() override;

  void ShowWindow(WindowId window) override;
  void HideWindow(WindowId window) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void Quit() override;
  void RepaintResponse() override;
  void RepaintRoots() override;
  void DesignsChanged() override;

  QWidget* Window(WindowId window) const;
  // The thirteen windows in creation order.
  std::vector<QWidget*> Windows() const;
  // The dock holding a tool window; none for the main window.
  QDockWidget* Dock(WindowId window) const;
  // The main window fills the available area of `screen` (at start-up, the primary screen), its
  // docks arranged by default for that size.
  void FillScreen(QScreen* screen);
  // The docks in their default arrangement, the windows of the start open: the Approximation
  // window, the limits window of the type it shows, and the Messages window.
  void ResetLayout();
  // Writes the main window's geometry and the docks' arrangement into the layout file.
  void SaveLayout();
  // Takes them back from the layout file; false when it holds none.
  bool RestoreLayout();

  DesignSession session{*this};
  ViewState views;
  // Undo and Redo of every change of the designs (the menu "Edit").
  DesignHistory history{session.table, [this](const QString& done) { ShowRestoredDesigns(done); }};
  // Asks for the file an export is written to, offering the given name; empty when cancelled.
  std::function<std::string(const std::string&)> askExportPath;
  // Asks for the folder design and multiplier files are written to, starting at the given one;
  // empty when cancelled.
  std::function<std::string(const std::string&)> askFolder;
  // Asks for the session file to save to (`forSaving`) or to open; empty when cancelled.
  std::function<std::string(bool)> askSessionPath;

  // The designs, the plot settings in force and the main window's layout, as a session file
  // keeps them.
  Session CaptureSession();
  // Writes the session into the file it was last saved to or opened from, asking for the file
  // when there is none yet or `askFile` is set. Logs "Session saved: PATH". True when the
  // session was written.
  bool SaveSession(bool askFile);
  // Replaces the designs, the plot settings and the layout by those of the session file at
  // `path` and shows its current design in the windows. A file that cannot be read as a session
  // is reported (box and log) and changes nothing. True when the session was opened.
  bool OpenSession(const std::string& path);
  // Opens the session file at `path` once the program has started, after the first activation's
  // banner; at once when that has passed.
  void OpenSessionOnStart(const std::string& path);
  // Whether the designs or the plot settings differ from the session last saved or opened (at
  // start-up, the default one); the window layout does not count.
  bool DesignsChangedSinceSave();
  // The file "Save session" writes to; empty before the first save or open.
  const std::string& SessionPath() const { return sessionPath_; }
  // The recent sessions, most recent first.
  const std::vector<std::string>& RecentSessions() const { return recentSessions_; }

  std::unique_ptr<MainWindow> mainWindow;
  std::unique_ptr<ApproximationWindow> approximationWindow;
  std::unique_ptr<MessagesWindow> messagesWindow;
  std::unique_ptr<ParametersWindow> parametersWindow;
  std::unique_ptr<PrecisionWindow> precisionWindow;
  std::unique_ptr<LowPassLimitsWindow> lowPassLimitsWindow;
  std::unique_ptr<HighPassLimitsWindow> highPassLimitsWindow;
  std::unique_ptr<BandPassLimitsWindow> bandPassLimitsWindow;
  std::unique_ptr<BandRejectLimitsWindow> bandRejectLimitsWindow;
  std::unique_ptr<RootsWindow> rootsWindow;
  std::unique_ptr<IrregularWindow> irregularWindow;
  std::unique_ptr<PairingWindow> pairingWindow;
  std::unique_ptr<StructureWindow> structureWindow;
  std::unique_ptr<ListingWindow> listingWindow;
  std::unique_ptr<TimeResponseWindow> timeResponseWindow;
  std::unique_ptr<QuantizationWindow> quantizationWindow;
  // The dock of the Time response window; its item in the menu "View" shows it (Ctrl+T).
  QDockWidget* TimeResponseDock() const { return timeResponseDock_; }
  // The dock of the Quantisation window, tabbed with the pairing window; its item in the menu
  // "View" shows it.
  QDockWidget* QuantizationDock() const { return quantizationDock_; }

 private:
  void Activate();
  void WireApproximationWindow();
  // The Design button: the design run of the windows' request, and the windows following it.
  void RunDesignCommand();
  void WireResponsePlot();
  void WireIrregularWindow();
  void WirePairingWindow();
  // Sizes the pairing view to the current design's table and draws it again.
  void RepaintPairing();
  void WireRootsPlot();
  void WireTimeResponse();
  void WireQuantization();
  // The quantised cascade's gain drawn over the response, while the Quantisation window shows an
  // analysis of the current design's cascade and the plot shows the gain.
  const GainOverlay* QuantizedGainOverlay(const PlotSettings& settings);
  // "Save picture..." and "Copy picture" of the response plot, the roots plot and the structure.
  void WirePictures();
  // Everything a design run reads from the windows, as they stand now.
  DesignInputs ReadDesignInputs() const;
  // The texts of the four band-limit windows as they stand now.
  BandLimits ReadBandLimits() const;
  // The limits the plot's mask shows, converted from the windows as they stand now; the defaults
  // when the settings hide the mask; the limits last read while a box is not a number.
  LimitsMaskInputs ReadLimitsMask(const PlotSettings& settings);
  // The parameters window's settings as the plot uses them: its texts as last accepted.
  PlotSettings PlotSettingsInForce();
  // Checks a box against its rule: a refusal marks the box and goes to the log with the box's
  // caption; an accepted value takes the mark away. True when accepted.
  bool CheckBox(QLineEdit* box, const std::string& refusal);
  // One Approximation window box, the edge boxes of a limits window, the Precision window, the
  // plot's boxes; every box a design reads. True when all are accepted.
  bool CheckRequestBox(QLineEdit* box);
  std::optional<RequestBox> RequestBoxOf(const QLineEdit* box) const;
  // The Approximation window's boxes that hold numbers, in window order.
  std::array<QLineEdit*, 5> RequestBoxes() const;
  // A choice or an accepted value changed which rules the boxes obey: a box of the Approximation
  // or a limits window marked as refused whose text now stands loses its mark; a box still
  // refused keeps it until it is checked again.
  void ClearSettledRefusals();
  // The refusal of a box of a limits window, of the Precision window, of the plot's boxes, as
  // its text stands; empty when accepted.
  std::string EdgeRefusalOf(FilterType filterType, const QLineEdit* box) const;
  std::string PrecisionRefusalOf(const QLineEdit* box) const;
  std::string PlotRefusalOf(const QLineEdit* box) const;
  std::vector<QLineEdit*> PrecisionBoxes() const;
  std::vector<QLineEdit*> PlotBoxes() const;
  bool CheckEdgeBoxes(FilterType filterType);
  bool CheckPrecisionBoxes();
  bool CheckPlotBoxes();
  // A box's mark goes as soon as its text is accepted, whether typed or set by the program.
  void WatchBoxRefusals();
  bool CheckDesignBoxes();
  LimitsWindow& LimitsWindowOf(FilterType filterType) const;

  // Makes the design named in the design-number box current and shows it in the windows: its
  // request in the Approximation window, its band edges in its type's limits window.
  void LoadSelectedDesign();
  void LoadDesignEdges(const Design& design);
  // After Undo or Redo: the log says which (`done`), and the windows show the slot made current
  // and what every slot holds.
  void ShowRestoredDesigns(const QString& done);
  // Runs a window's operation that may change the designs, recording its change for Undo.
  void Changing(const char* label, const std::function<void()>& change);
  // Every view redraws what the slots hold: the response plot, the roots plot, the pairing, the
  // time response.
  void ShowDesigns();

  void RunCommand(MenuCommand command);
  // The files a save or multipliers command would write into `directory`; none when it writes
  // none (nothing designed, a title that cannot name a file).
  std::vector<std::string> FilesWritten(MenuCommand command, const std::string& directory) const;
  // Asks for the folder (starting at the last one chosen) and, when files there would be
  // replaced, whether to replace them. False when the user cancels either.
  bool ChooseFolder(MenuCommand command, std::string& directory);
  // The default arrangement, the listing tabbed with the Messages window, the time response with
  // the Roots window and the quantisation with the pairing window.
  void ArrangeAllDocks();
  void RunExportCommand(int index);
  void WireSessionMenu();
  // Shows an opened session: its plot settings, its layout, its designs made again and its
  // current design in the windows.
  void ShowSession(const Session& saved, const std::string& path);
  // `path` became the session's file: "Save session" writes there, it heads the recent
  // sessions, and `saved` is what the designs are compared with when quitting.
  void RememberSession(const std::string& path, const Session& saved);
  // A file chosen in "Recent sessions": opened, or removed from the list when it is gone.
  void OpenRecentSession(std::string path);
  void StoreRecentSessions();
  // The main window's title names the session's file and is marked while the designs or the
  // plot settings differ from those last saved or opened.
  void ShowSessionState();

  QString layoutFile_;
  DialogFolder dialogFolder_{layoutFile_};  // where the file dialogs start
  ToolDocks docks_{};
  QDockWidget* listingDock_ = nullptr;
  QDockWidget* timeResponseDock_ = nullptr;
  std::unique_ptr<TimeResponseView> timeResponseView_;
  QDockWidget* quantizationDock_ = nullptr;
  std::unique_ptr<QuantizationView> quantizationView_;
  MessageLog listingLog_;  // the listing commands write into the listing window
  std::string sessionPath_;
  std::string savedDesignsText_;  // DesignsText at the last save or open
  std::vector<std::string> recentSessions_;
  std::string sessionOnStart_;  // opened at the first activation
};

}  // namespace velk
