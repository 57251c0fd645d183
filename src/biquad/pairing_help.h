#pragma once

#include "core/message_log.h"

namespace velk {

// Writes to the log how to assign poles and zeros to the sections and design the cascade.
void LogPairingHelp(MessageLog& log);

}  // namespace velk
