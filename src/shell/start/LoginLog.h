#pragma once

#include "shell/host/HostRecords.h"

namespace billiards {

/// Logs the client's version and the record, one field to a line, but never its token.
void LogLoginRecord(const KinetUserLoginDataDef& login);

} // namespace billiards
