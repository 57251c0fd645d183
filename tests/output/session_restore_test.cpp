// A session saved and opened again: five slots of every kind (classical, irregular, digital,
// from the limits, with cascades) come back with byte-identical listings, design files and
// exports, and a file whose roots no longer match what the engine computes is flagged.
#include "output/session_restore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "biquad/auto_pairing.h"
#include "biquad/cascade_design.h"
#include "design/design_command.h"
#include "output/cascade_export.h"
#include "output/design_files.h"
#include "output/listing.h"
#include "support/captured_log.h"
#include "support/recording_ui.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

void Design(testing::RecordingSession& r, int slot, DesignRequest request, bool cascade) {
  r.session.table.currentDesign = slot;
  request.title = "slot" + std::to_string(slot + 1);
  ASSERT_EQ(DesignCommand(r.session, request), DesignOutcome::kDesigned);
  if (!cascade) return;
  class Design& d = r.session.table.Current();
  ASSERT_TRUE(AutoPair(r.session.log, d));
  ASSERT_TRUE(DesignCascade(r.session.log, d));
}

// Five slots: an elliptic low-pass with its cascade, a bilinear Chebyshev band-pass of the largest
// order (degree 100) with its 50 sections, an irregular design with a reshaped passband, an LDI
// inverse Chebyshev high-pass and a least-order band-reject matched at both edges.
void DesignFiveSlots(testing::RecordingSession& r) {
  DesignRequest elliptic;
  elliptic.approximation = ApproximationKind::kElliptic;
  Design(r, 0, elliptic, true);
  DesignRequest bandPass;
  bandPass.filterType = FilterType::kBandPass;
  bandPass.approximation = ApproximationKind::kChebyshev;
  bandPass.order = kMaxOrder;
  bandPass.timeKind = TimeKind::kBilinear;
  bandPass.edges = DefaultBandEdges(FilterType::kBandPass);
  Design(r, 1, bandPass, true);
  r.session.table.currentDesign = 2;
  DesignRequest irregular;
  irregular.approximation = ApproximationKind::kIrregular;
  irregular.order = 6;
  irregular.title = "slot3";
  ASSERT_EQ(DesignCommand(r.session, irregular), DesignOutcome::kAwaitingIrregular);
  class Design& d = r.session.table.Current();
  d.filter.fx[1] = 0.5L;  // the lowest passband ripple at half the height
  ASSERT_EQ(FinishDesign(r.session, d), DesignOutcome::kDesigned);
  DesignRequest highPass;
  highPass.filterType = FilterType::kHighPass;
  highPass.approximation = ApproximationKind::kInverseChebyshev;
  highPass.order = 6;
  highPass.timeKind = TimeKind::kLdi;
  Design(r, 3, highPass, false);
  DesignRequest bandReject;
  bandReject.filterType = FilterType::kBandReject;
  bandReject.approximation = ApproximationKind::kElliptic;
  bandReject.edges = {0.5L, 0.9L, 1.2L, 2};
  bandReject.leastOrder = true;
  bandReject.match = MatchedEdges::kBoth;
  Design(r, 4, bandReject, true);
  r.session.table.currentDesign = 1;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Everything the program writes of a slot: its listing, its design files and its exports.
std::map<std::string, std::string> Outputs(DesignSession& session, const fs::path& directory) {
  std::map<std::string, std::string> outputs;
  fs::remove_all(directory);
  fs::create_directories(directory);
  for (int i = 0; i < kMaxDesigns; ++i) {
    testing::CapturedLog listing;
    ListDesign(listing.log, session.table, i);
    for (const std::string& line : listing.lines) outputs["listing" + std::to_string(i)] += line;
    testing::CapturedLog quiet;
    SaveDesign(quiet.log, session.table, i, directory.string());
    const class Design& d = session.table.designs[static_cast<std::size_t>(i)];
    for (const char* format : {"sos", "json", "matlab"}) {
      if (!d.cascade.designed) continue;
      const fs::path path = directory / (std::to_string(i) + "." + format);
      ExportCascade(quiet.log, d, *ExportFormatNamed(format), path.string());
    }
  }
  for (const auto& entry : fs::directory_iterator(directory)) {
    outputs[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return outputs;
}

TEST(SessionRestore, FiveSlotsOfEveryKindComeBackWithIdenticalListingsFilesAndExports) {
  const fs::path directory =
      fs::temp_directory_path() / ("velk-restore-" + std::to_string(::getpid()));
  testing::RecordingSession before;
  DesignFiveSlots(before);
  const auto expected = Outputs(before.session, directory / "before");
  EXPECT_GT(expected.size(), 20u);

  const std::string text = SessionText(CaptureDesigns(before.session.table));
  const SessionReading reading = ReadSession(text, "five.velk");
  ASSERT_TRUE(reading.session.has_value()) << reading.error;
  testing::RecordingSession after;
  RestoreDesigns(after.session, *reading.session, "five.velk");
  EXPECT_EQ(after.lines,
            std::vector<std::string>{"Session five.velk opened: 5 designs made again"});
  EXPECT_EQ(after.session.table.currentDesign, 1);
  const auto actual = Outputs(after.session, directory / "after");
  ASSERT_EQ(actual.size(), expected.size());
  for (const auto& [name, content] : expected) {
    SCOPED_TRACE(name);
    ASSERT_EQ(actual.count(name), 1u);
    EXPECT_EQ(actual.at(name), content);
  }
  // Saved again, the session is the same text.
  EXPECT_EQ(SessionText(CaptureDesigns(after.session.table)), text);
  fs::remove_all(directory);
}

TEST(SessionRestore, FlagsRootsThatDifferFromTheSavedOnes) {
  testing::RecordingSession before;
  DesignRequest request;
  request.approximation = ApproximationKind::kChebyshev;
  Design(before, 0, request, false);
  Session saved = CaptureDesigns(before.session.table);
  saved.designs[0].poles[0].re *= 1 + 1e-9L;  // as if an older program had computed it
  saved.designs[1] = saved.designs[0];
  saved.designs[1].request.title = "short";
  saved.designs[1].poles.pop_back();
  testing::RecordingSession after;
  RestoreDesigns(after.session, saved, "old.velk");
  ASSERT_EQ(after.lines.size(), 3u);
  EXPECT_EQ(after.lines[0].rfind("* Design #1 - slot1: the roots made again differ from the saved "
                                 "ones by ",
                                 0),
            0u)
      << after.lines[0];
  EXPECT_EQ(after.lines[1],
            "* Design #2 - short: the roots made again differ from the saved ones by inf");
  EXPECT_EQ(after.lines[2], "Session old.velk opened: 2 designs made again");
  EXPECT_TRUE(after.session.table.designs[0].filter.designed);
}

}  // namespace
}  // namespace velk
