#pragma once

#include <memory>
#include <string>

#include "analytics/data/UTMA.h"
#include "analytics/data/UTMB.h"
#include "analytics/data/UTMC.h"
#include "analytics/data/UTMK.h"
#include "analytics/data/UTMV.h"
#include "analytics/data/UTMZ.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/v4/Configuration.h"
#include "runtime/storage/SharedObject.h"

namespace wa::core {

// The cookie store: at most one record of each kind, kept in the local shared object named by
// the configuration (cookieName, cookiePath) so that visitor, session, campaign and custom
// variable survive between runs. Records write their changes into its data at once; the data
// reaches the disk at save() and at an orderly exit. The session marker is never stored.
class Buffer : public data::CookieProxy {
 public:
  // Volatile: nothing is kept on disk; `data` seeds the in-memory store.
  Buffer(std::shared_ptr<v4::Configuration> config,
         std::shared_ptr<debug::DebugConfiguration> debug, bool isVolatile = false,
         std::shared_ptr<rt::Object> data = nullptr);
  ~Buffer() override;
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  // The record, created empty when the store has none.
  const std::shared_ptr<data::UTMA>& utma();
  const std::shared_ptr<data::UTMB>& utmb();
  const std::shared_ptr<data::UTMC>& utmc();
  const std::shared_ptr<data::UTMK>& utmk();
  const std::shared_ptr<data::UTMV>& utmv();
  const std::shared_ptr<data::UTMZ>& utmz();
  bool hasUTMA() const { return utma_ != nullptr; }
  bool hasUTMB() const { return utmb_ != nullptr; }
  bool hasUTMC() const { return utmc_ != nullptr; }
  bool hasUTMK() const { return utmk_ != nullptr; }
  bool hasUTMV() const { return utmv_ != nullptr; }
  bool hasUTMZ() const { return utmz_ != nullptr; }

  // Write-through of the records: the value under `name` in the store's data.
  void update(const std::string& name, const rt::Value& value) override;
  bool holds(const std::string& name, const rt::Object& written) const override;
  // Writes the shared object to disk (nothing in volatile mode), waiting up to half a second
  // for the write, so one that fails is told by this save ("Error...Could not write
  // SharedObject to disk").
  void save();
  // A new visit: visit count + 1, last time = current time, current time = timestamp (seconds).
  // Nothing when the visitor record is empty.
  void updateUTMA(double timestamp);
  // Drops the session record and marker, then saves.
  void resetCurrentSession();
  // Hash of the text forms of utma, utmb, utmc, utmz and utmv.
  double generateCookiesHash();
  // True without a digest record, else whether it matches generateCookiesHash().
  bool isGenuine();
  // Resets every record (creating the missing ones).
  void clearCookies();
  bool isVolatile() const { return volatile_; }

 private:
  // Loads a stored record under `key` into `record`; false when it has to be dropped.
  bool load(const std::string& key, data::UTMCookie& record, bool withTimestamp);
  // Whether a stored entry has the shape of a record: a keyed object whose fields hold numbers
  // or texts as the record's do, and dates as dates.
  static bool wellFormed(const rt::Value& stored, data::UTMCookie& record);
  void drop(const std::string& key);
  void onFlushStatus(rt::Event& event);
  bool verbose() const { return debug_ && debug_->verbose(); }
  void info(const std::string& message, const debug::VisualDebugMode* mode = nullptr);
  void warning(const std::string& message, const debug::VisualDebugMode* mode = nullptr);

  std::shared_ptr<rt::SharedObject> so_;
  std::shared_ptr<rt::Object> obj_;
  std::shared_ptr<data::UTMA> utma_;
  std::shared_ptr<data::UTMB> utmb_;
  std::shared_ptr<data::UTMC> utmc_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::shared_ptr<data::UTMK> utmk_;
  std::shared_ptr<v4::Configuration> config_;
  std::shared_ptr<data::UTMV> utmv_;
  std::shared_ptr<data::UTMZ> utmz_;
  bool volatile_ = false;
  bool listening_ = false;
};

}  // namespace wa::core
