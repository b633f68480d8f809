#pragma once

#include <string>

#include "runtime/net/NetSettings.h"
#include "runtime/net/URLRequest.h"

namespace rt {

// Opens the address in the browser (window "_blank"). Only http and https are accepted; others
// are refused with a log line. With NetSettings::openLinks the desktop's opener is started
// directly (no shell) and never waited for: it is reaped between ticks, and one that cannot start
// or fails is one warning line. Otherwise the link is only logged. Accepted links are recorded
// (openedLinks()).
void navigateToURL(const URLRequest& request, const std::string& window = "_blank");

}  // namespace rt
