/*
 * Writes the session's frequency-response or time-response plot to a picture file without opening
 * a window. Each public function builds fresh settings, scales and a cache, then passes a drawing
 * lambda to SaveLoggedPicture. SaveLoggedPicture starts a GUI application if none exists and calls
 * SavePicture. It turns a returned failure text or a thrown exception into one log line and false.
 * The application it started is destroyed when SaveLoggedPicture returns, after drawing ends.
 */
#include "plot_picture.h"

#include <QGuiApplication>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/number_locale.h"
#include "platform/picture_file.h"
#include "response/plot_response.h"

namespace velk {

namespace {

// Fonts need an application object; the offscreen platform gives one without a display. The
// object lives while the picture is drawn.
std::unique_ptr<QGuiApplication> StartGuiApplication() {
  // Returns null when an application already exists, so the caller draws with that one and
  // destroys nothing.
  if (QGuiApplication::instance()) return nullptr;
  // The platform must be set before the application is constructed; the overwrite flag of 1
  // replaces any value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // These are static because QGuiApplication keeps references to argc and argv, which must stay
  // valid for its whole lifetime.
  static int argc = 1;
  static char name[] = "velk-design";
  static char* argv[] = {name, nullptr};
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  UseDecimalPointForNumbers();  // the application adopted the user's locale for printf
  return application;
}

// Draws one picture into `path` and logs whether it was written.
bool SaveLoggedPicture(MessageLog& log, const std::string& path, int width, int height,
                       const std::function<void(Canvas&)>& draw) {
  // Held across SavePicture so fonts stay usable while drawing; it is null when another
  // application was already running.
  const std::unique_ptr<QGuiApplication> application = StartGuiApplication();
  std::string failure;
  try {
    failure = SavePicture(path, width, height, draw);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // An empty text means success, whether it came from SavePicture's return or from a caught
  // exception.
  if (!failure.empty()) {
    LogMessage(log, "* Could not write file %s: %s", path.c_str(), failure.c_str());
    return false;
  }
  LogMessage(log, "Picture saved in file %s", path.c_str());
  return true;
}

}  // namespace

bool WritePlot(DesignSession& session, const std::string& path, int width, int height,
               PictureBackground background) {
  // Only the current design's request supplies the mask and the frequency unit; PlotResponse
  // receives the whole table.
  const DesignRequest& request = session.table.Current().request;
  PlotSettings settings;
  settings.frequencyUnit = request.frequencyUnit;
  const LimitsMaskInputs mask{request.filterType, request.Amax, request.Amin, request.edges};
  PlotScales scales;
  ResponseCache cache;
  // The lambda captures these locals by reference, which holds only because SaveLoggedPicture
  // draws before it returns.
  return SaveLoggedPicture(session.log, path, width, height, [&](Canvas& canvas) {
    PlotResponse(canvas, session.table, settings, mask, scales, cache, nullptr,
                 PaletteFor(background));
  });
}

bool WriteTimePlot(DesignSession& session, const std::string& path, int width, int height,
                   PictureBackground background, TimePlotSettings settings) {
  TimePlotScales scales;
  TimePlotCache cache;
  return SaveLoggedPicture(session.log, path, width, height, [&](Canvas& canvas) {
    PlotTimeResponse(canvas, session.table, settings, scales, cache, nullptr,
                     PaletteFor(background));
  });
}

}  // namespace velk
