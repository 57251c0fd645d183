#pragma once

#include "core/filter.h"
#include "core/message_log.h"

namespace velk {

// Roots mapped into a new set, numbered from 1, and how many there are.
struct MappedRoots {
  RootSet roots;
  int count = 0;
};

// The low-pass to high-pass map s -> 1/s applied to the roots 1..count of `roots`: each root r
// becomes 1/r in the next place of the new set, in order. A root within 1e-12 of the origin in
// both parts goes to infinity instead: it is dropped, and the new set counts one root fewer.
MappedRoots MapRootsHighPass(const RootSet& roots, int count);

// The high-pass filter H(1/s) of the normalized low-pass prototype `filter` (nx0 attenuation
// zeros at the origin): Es, Ps, Fs and their root sets replaced. The transmission zeros at
// infinity come to the origin; the attenuation zeros at the origin go to infinity. Rebuilding a
// polynomial may log "* Imprecise polynomial reconstruction".
Filter TransformHighPass(Filter filter, MessageLog& log);

}  // namespace velk
