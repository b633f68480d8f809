#pragma once

#include <string>

namespace wa::v4 {

// Where the trackers of the current runtime send their hits (a front-end setting). Empty: the
// configuration's defaults, which reach no collector.
struct CollectionSettings {
  std::string remoteGIFpath;
  std::string secureRemoteGIFpath;
  // Off: hits are prepared and recorded as usual, but no request is made (no address lookup,
  // nothing sent). The front end turns it off when no collection address is given.
  bool sendHits = true;
};

// The settings of the current runtime (a fresh empty set per runtime).
CollectionSettings& collectionSettings();

}  // namespace wa::v4
