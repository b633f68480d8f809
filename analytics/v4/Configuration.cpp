/*
 * Builds a tracker Configuration from its defaults, overlays the runtime's collection addresses
 * when a runtime exists, and seeds the organic search-engine list. The sample-rate setter clamps
 * and rounds its input. Engine registration goes through one helper, so a rejected engine becomes
 * a debug warning and does not stop construction.
 */
#include "analytics/v4/Configuration.h"

#include "analytics/v4/CollectionSettings.h"
#include "runtime/core/Runtime.h"

#include <stdexcept>
#include <utility>

#include "runtime/es/Text.h"

namespace wa::v4 {

Configuration::Configuration(std::shared_ptr<debug::DebugConfiguration> debug)
    : debug_(std::move(debug)), domain_(&core::DomainNameMode::auto_, "", debug_) {
  initOrganicSources();
  // The collection settings are read only when a runtime exists; otherwise the ".invalid" defaults
  // stay.
  if (rt::Runtime::exists()) {
    const CollectionSettings& collection = collectionSettings();
    // Each address is overridden on its own, and only when non-empty, so setting just the secure
    // address keeps the default plain one.
    if (!collection.remoteGIFpath.empty()) remoteGIFpath = collection.remoteGIFpath;
    if (!collection.secureRemoteGIFpath.empty()) {
      secureRemoteGIFpath = collection.secureRemoteGIFpath;
    }
  }
}

void Configuration::sampleRate(double value) {
  // Examples: -5 becomes 0.1, 1.7 becomes 1, and 0.456 becomes "0.46", which becomes 0.46.
  if (value <= 0) value = 0.1;
  if (value > 1) value = 1;
  sampleRate_ = rt::es::toNumber(rt::es::toFixed(value, 2));
}

void Configuration::addOrganicSource(std::string_view engine, std::string_view keyword) {
  // A list error is swallowed; without an active debug configuration the engine is dropped with no
  // trace.
  try {
    organic_.addSource(engine, keyword);
  } catch (const std::exception& error) {
    if (debug_ && debug_->active()) debug_->warning(error.what());
  }
}

void Configuration::initOrganicSources() {
  // The provider's own engine is registered first, then the built-in pairs in table order.
  addOrganicSource(searchProvider, providerSearchParam);
  static constexpr std::string_view builtIn[][2] = {
      {"yahoo", "p"},
      {"msn", "q"},
      {"aol", "query"},
      {"aol", "encquery"},
      {"lycos", "query"},
      {"ask", "q"},
      {"altavista", "q"},
      {"netscape", "query"},
      {"cnn", "query"},
      {"looksmart", "qt"},
      {"about", "terms"},
      {"mamma", "query"},
      {"alltheweb", "q"},
      {"gigablast", "q"},
      {"voila", "rdata"},
      {"virgilio", "qs"},
      {"live", "q"},
      {"baidu", "wd"},
      {"alice", "qs"},
      {"yandex", "text"},
      {"najdi", "q"},
      {"aol", "q"},
      {"club-internet", "q"},
      {"mama", "query"},
      {"seznam", "q"},
      {"search", "q"},
      {"wp", "szukaj"},
      {"onet", "qt"},
      {"netsprint", "q"},
      {"zorvex.interia", "q"},
      {"szukacz", "q"},
      {"yam", "k"},
      {"pchome", "q"},
      {"kvasir", "searchExpr"},
      {"sesam", "q"},
      {"ozu", "q"},
      {"terra", "query"},
      {"nostrum", "query"},
      {"mynet", "q"},
      {"ekolay", "q"},
      {"search.ilse", "search_for"},
  };
  // Each pair passes through addOrganicSource, so a rejected pair is skipped and the rest are
  // still added.
  for (const auto& [engine, keyword] : builtIn) addOrganicSource(engine, keyword);
}

}  // namespace wa::v4
