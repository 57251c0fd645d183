#pragma once

#include "core/design.h"
#include "core/message_log.h"

namespace velk {

// "List extremes": logs the prescribed value and attenuation of every passband extreme
// ("fx(i)=value (A dB)") and every stopband extreme ("fy(i)=value (A dB)", or "infinity" for a
// double transmission zero). The values are the targets, not the extremes a design reached.
void ListExtremes(const Design& d, MessageLog& log);

// The "?" button: what the irregular window's quantities mean, sixteen log lines.
void IrregularHelp(MessageLog& log);

}  // namespace velk
