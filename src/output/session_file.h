#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/complex.h"
#include "core/design_request.h"
#include "core/design_table.h"
#include "core/message_log.h"
#include "response/plot_settings.h"

namespace velk {

// The version of the session files this program writes; it reads this one and every older one.
inline constexpr int kSessionVersion = 1;

// One section of a saved cascade: its pole and zero slots (1-based root numbers, 0 empty) and its
// gain.
struct SavedSection {
  std::array<int, 2> poles{};
  std::array<int, 2> zeros{};
  long double gain = 0;
};

// One design slot as a session file keeps it: the request, and for a designed slot the
// characteristic function of an irregular design (the counts of roots at w = 0 and the extremes'
// prescribed values), the roots as designed (in the design's plane: s in rad/s, or z) with the
// gain k of H = k·Π(x - zero)/Π(x - pole), and the cascade's pairing and gains.
struct SavedDesign {
  DesignRequest request;
  bool designed = false;
  int nx0 = 0;
  int ny0 = 0;
  std::vector<long double> fx, fy;  // the prescribed extreme values, from the first
  std::vector<Complex> poles, zeros, attenuationZeros;
  long double gain = 0;
  std::vector<SavedSection> sections;
  bool cascadeDesigned = false;
};

// Everything a session file holds: the five slots, the current one (0-based), the plot settings
// and the layout of the windows (opaque texts the program that wrote them reads back).
struct Session {
  std::array<SavedDesign, kMaxDesigns> designs;
  int current = 0;
  PlotSettings plot;
  std::string windowGeometry;
  std::string windowState;
};

// The session as the text of a ".velk" file: versioned JSON, every number written with the
// digits that read back to the same long double.
std::string SessionText(const Session& session);

// Reads the text of a session file. Missing keys take the defaults a new slot or window has,
// unknown keys are ignored. A text that is not JSON, is not a session, comes from a newer
// version, or holds a value of the wrong type or out of range is refused: `error` then names
// `fileName`, the line and column and the key path ("file.velk:12:7: designs[1] (design #2).Amax:
// ...", the design counted from 0 as in the file and from 1 as the windows show it) and no session
// is returned.
struct SessionReading {
  std::optional<Session> session;
  std::string error;
};
SessionReading ReadSession(const std::string& text, const std::string& fileName);

// The same from the file at `path`; a file that cannot be read is refused with its reason.
SessionReading ReadSessionFile(const std::string& path);

// Writes `session` to `path` through a temporary file beside it that is then renamed, so that a
// failure never leaves half a file and an existing file stays as it was. On failure logs
// "* Could not write file <path>: <reason>" and returns false.
bool WriteSessionFile(MessageLog& log, const std::string& path, const Session& session);

}  // namespace velk
