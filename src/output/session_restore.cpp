/*
 * Saves design slots as their requests plus roots, gain, irregular characteristic function and
 * cascade pairing, and brings a slot back by running its request through the design path again
 * rather than taking the stored roots. SavedDesignOf and CaptureDesigns go one way. RestoreDesign
 * clears a slot, redesigns it through Redesign, puts the cascade back with RestoreCascade, then
 * measures the new roots against the saved ones with RootsDifference. RestoreDesigns walks every
 * slot in turn; each restore makes that slot current, so the saved current slot is set only at the
 * end.
 */
#include "output/session_restore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "biquad/cascade_design.h"
#include "core/zero_pole_gain.h"
#include "design/design_command.h"
#include "design/irregular_settings.h"

namespace velk {

namespace {

// A recomputed root counts as the saved one within this part of the largest root of its set.
constexpr long double kRootAgreement = 1e-12L;

// The largest difference between two sets of roots, relative to the largest root of the saved
// set; infinity when their counts differ.
long double RootsDifference(const std::vector<Complex>& now, const std::vector<Complex>& saved) {
  // Infinity exceeds kRootAgreement in RestoreDesign, so a changed root count always gives
  // kDifferent.
  if (now.size() != saved.size()) return INFINITY;
  long double size = 0;
  // Roots are compared index by index, so both sets must be in the same order. Example: saved
  // roots 3+4i and 1 give size 5, and a worst gap of 5e-12 gives 1e-12, just within
  // kRootAgreement.
  for (const Complex& r : saved) size = std::max(size, std::hypot(r.re, r.im));
  long double difference = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    difference = std::max(difference, std::hypot(now[i].re - saved[i].re, now[i].im - saved[i].im));
  }
  // An empty or all-zero saved set leaves size 0; the absolute difference is returned then instead
  // of dividing by zero.
  return size > 0 ? difference / size : difference;
}

// The extreme values of one side, from the first, as many as the design's characteristic
// function has.
std::vector<long double> ExtremeValues(const std::array<long double, kMaxDegree + 1>& values, int n,
                                       int z) {
  std::vector<long double> list;
  // Index 0 of the arrays is skipped because the extremes are stored from index 1 on.
  for (int i = 1; i <= IrregularExtremeCount(n, z); ++i) {
    list.push_back(values[static_cast<std::size_t>(i)]);
  }
  return list;
}

void PutExtremeValues(std::array<long double, kMaxDegree + 1>& values,
                      const std::vector<long double>& saved) {
  // Moves the saved list back to positions 1, 2, ...; saved values that would land past the
  // array's end are dropped.
  for (std::size_t i = 0; i < saved.size() && i + 1 < values.size(); ++i) values[i + 1] = saved[i];
}

// Runs the design of `saved` in the current slot: the design command, and for an irregular
// design its saved characteristic function, then the driver.
DesignOutcome Redesign(DesignSession& session, const SavedDesign& saved) {
  // The command either ends the design itself or stops to wait for the irregular characteristic
  // function; only the latter takes the saved values below.
  const DesignOutcome outcome = DesignCommand(session, saved.request);
  if (outcome != DesignOutcome::kAwaitingIrregular) return outcome;
  Design& d = session.table.Current();
  // The saved counts are used only when they have the parity of the order n and do not exceed it.
  // For n = 5, nx0 = 1 or 3 is taken but 2 is not. Otherwise the driver runs on what the command
  // left in the filter.
  const bool counts = saved.nx0 % 2 == d.filter.n % 2 && saved.ny0 % 2 == d.filter.n % 2 &&
                      saved.nx0 <= d.filter.n && saved.ny0 <= d.filter.n;
  if (counts) {
    d.filter.nx0 = saved.nx0;
    d.filter.ny0 = saved.ny0;
    PutExtremeValues(d.filter.fx, saved.fx);
    PutExtremeValues(d.filter.fy, saved.fy);
  }
  return FinishDesign(session, d);
}

// The saved pairing and gains on the new roots; a pairing that names roots the design does not
// have is left out.
void RestoreCascade(Design& d, const SavedDesign& saved) {
  // Every section is checked before any is changed, so a pairing is put back whole or not at all.
  // Root number 0 marks an empty slot and always passes.
  if (saved.sections.size() != static_cast<std::size_t>(d.cascade.sectionCount)) return;
  for (std::size_t i = 0; i < saved.sections.size(); ++i) {
    for (const int pole : saved.sections[i].poles) {
      if (pole > d.filter.poleCount) return;
    }
    for (const int zero : saved.sections[i].zeros) {
      if (zero > d.filter.zeroCount) return;
    }
  }
  for (std::size_t i = 0; i < saved.sections.size(); ++i) {
    // The cascade's sections are numbered from 1.
    BiquadSection& section = d.cascade.sections[i + 1];
    section.poles = saved.sections[i].poles;
    section.zeros = saved.sections[i].zeros;
    section.gain = saved.sections[i].gain;
    // Coefficients are computed only for a cascade that was designed when saved, and from the new
    // roots.
    if (saved.cascadeDesigned) SetSectionCoefficients(section, d.filter.poles, d.filter.zeros);
  }
  d.cascade.designed = saved.cascadeDesigned;
}

}  // namespace

SavedDesign SavedDesignOf(const Design& d) {
  SavedDesign saved;
  saved.request = d.request;
  saved.designed = d.filter.designed;
  // A slot without a filter keeps just its request; every other field keeps its default.
  if (!saved.designed) return saved;
  const Filter& f = d.filter;
  saved.nx0 = f.nx0;
  saved.ny0 = f.ny0;
  saved.fx = ExtremeValues(f.fx, f.n, f.nx0);
  saved.fy = ExtremeValues(f.fy, f.n, f.ny0);
  const ZeroPoleGain zpk = ZeroPoleGainOf(d);
  saved.poles = zpk.poles;
  saved.zeros = zpk.zeros;
  saved.attenuationZeros = zpk.attenuationZeros;
  saved.gain = zpk.gain;
  for (int k = 1; k <= d.cascade.sectionCount; ++k) {
    const BiquadSection& s = d.cascade.sections[static_cast<std::size_t>(k)];
    saved.sections.push_back({s.poles, s.zeros, s.gain});
  }
  saved.cascadeDesigned = d.cascade.designed;
  return saved;
}

Session CaptureDesigns(const DesignTable& table) {
  Session session;
  for (std::size_t i = 0; i < session.designs.size(); ++i) {
    session.designs[i] = SavedDesignOf(table.designs[i]);
  }
  session.current = table.currentDesign;
  return session;
}

RestoreOutcome RestoreDesign(DesignSession& session, int slot, const SavedDesign& saved,
                             long double& difference) {
  difference = 0;
  // Redesign works on the current slot, hence this switch. RestoreDesigns sets the saved current
  // slot after the loop.
  session.table.currentDesign = slot;
  Design& d = session.table.Current();
  // The slot is reset first so that nothing of the previous design remains.
  d = Design{};
  d.request = saved.request;
  if (!saved.designed) return RestoreOutcome::kRequestOnly;
  if (Redesign(session, saved) != DesignOutcome::kDesigned) return RestoreOutcome::kNotPossible;
  RestoreCascade(d, saved);
  const SavedDesign now = SavedDesignOf(d);
  // The worst of the three relative differences decides the outcome.
  difference =
      std::max({RootsDifference(now.poles, saved.poles), RootsDifference(now.zeros, saved.zeros),
                RootsDifference(now.attenuationZeros, saved.attenuationZeros)});
  return difference <= kRootAgreement ? RestoreOutcome::kSame : RestoreOutcome::kDifferent;
}

void RestoreDesigns(DesignSession& session, const Session& saved, const std::string& fileName) {
  MessageLog& log = session.log;
  // The log's own sink is kept so that it can be put back after each design.
  const auto sink = log.sink;
  int designed = 0;
  for (std::size_t i = 0; i < saved.designs.size(); ++i) {
    const int slot = static_cast<int>(i);
    std::vector<std::string> failures;
    // While a design runs, only lines starting with "* " are kept, and every other line is
    // dropped. The rfind at position 0 is a prefix test.
    log.sink = [&failures](const std::string& line) {
      if (line.rfind("* ", 0) == 0) failures.push_back(line);
    };
    long double difference = 0;
    const RestoreOutcome outcome = RestoreDesign(session, slot, saved.designs[i], difference);
    // The sink is put back before the messages below so that they reach the log.
    log.sink = sink;
    const char* title = saved.designs[i].request.title.c_str();
    if (outcome == RestoreOutcome::kNotPossible) {
      // The design's own failure lines are shown only when it could not be made again; for
      // kDifferent they are discarded.
      for (const std::string& line : failures) LogMessage(log, "%s", line.c_str());
      LogMessage(log, "* Design #%d - %s could not be made again", slot + 1, title);
    } else if (outcome == RestoreOutcome::kDifferent) {
      LogMessage(log, "* Design #%d - %s: the roots made again differ from the saved ones by %Lg",
                 slot + 1, title, difference);
    }
    // Designs whose roots differ still count as made again.
    if (outcome == RestoreOutcome::kSame || outcome == RestoreOutcome::kDifferent) ++designed;
  }
  session.table.currentDesign = saved.current;
  LogMessage(log, "Session %s opened: %d %s made again", fileName.c_str(), designed,
             designed == 1 ? "design" : "designs");
  session.ui.DesignsChanged();
  session.ui.RepaintResponse();
}

}  // namespace velk
