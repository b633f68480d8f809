/*
 * Keeps the visitor, session, digest, custom-variable and campaign records in one local shared
 * object, or in an in-memory object when volatile. The constructor loads each stored entry and
 * drops any that is malformed or expired, then saves once if anything was dropped. Records get
 * this Buffer as their proxy and write through update(). holds() compares by identity against the
 * store's entry. save() flushes to disk, and a flush that is still pending is followed by
 * onFlushStatus until the permission dialog answers.
 */
#include "analytics/core/Buffer.h"

#include <chrono>
#include <utility>

#include "analytics/core/Utils.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/storage/NetStatusEvent.h"

namespace wa::core {

namespace {

using debug::VisualDebugMode;

// How long a save waits for its file to be written, so a write that fails is told by that save.
constexpr std::chrono::milliseconds kWriteWait{500};

// Detaches a record from a store that goes away.
template <class Record>
void detach(const std::shared_ptr<Record>& record) {
  // Records are shared and may outlive this Buffer, so their back pointer is cleared rather than
  // left pointing at a destroyed store.
  if (record) record->proxy = nullptr;
}

}  // namespace

Buffer::Buffer(std::shared_ptr<v4::Configuration> config,
               std::shared_ptr<debug::DebugConfiguration> debug, bool isVolatile,
               std::shared_ptr<rt::Object> data)
    : debug_(std::move(debug)), config_(std::move(config)) {
  // These lifetimes are static members, so each Buffer constructed overwrites them for every UTMB
  // and UTMZ record.
  data::UTMB::defaultTimespan = config_->sessionTimeout;
  data::UTMZ::defaultTimespan = config_->conversionTimeout;

  // In volatile mode the seed entries are copied key by key into a fresh object, so later set
  // calls do not add keys to the caller's object. so_ stays null, and update() and holds() test
  // that null to pick obj_.
  if (isVolatile) {
    obj_ = rt::Object::make();
    if (data) {
      for (const auto& [key, value] : data->entries()) obj_->set(key, value);
    }
    volatile_ = true;
    return;
  }

  // Flushing on exit lets writes made after the last save still reach disk at an orderly shutdown.
  so_ = rt::SharedObject::getLocal(config_->cookieName(), config_->cookiePath);
  so_->setFlushOnExit(true);
  const std::shared_ptr<rt::Object>& stored = so_->data();
  bool mustSave = false;

  // A kind is loaded only when its entry is truthy. The accessor creates the record first, so a
  // failed load has to reset it and delete the entry; the next accessor call then starts from an
  // empty record.
  if (stored->get("utma").truthy() && !load("utma", *utma(), true)) {
    utma_.reset();
    drop("utma");
    mustSave = true;
  }
  if (stored->get("utmb").truthy() && !load("utmb", *utmb(), true)) {
    utmb_.reset();
    drop("utmb");
    mustSave = true;
  }
  // A stored utmc is always removed and never loaded, because the session marker exists in memory
  // only.
  if (stored->get("utmc").truthy()) {
    stored->remove("utmc");
    mustSave = true;
  }
  if (stored->get("utmk").truthy() && !load("utmk", *utmk(), false)) {
    utmk_.reset();
    drop("utmk");
    mustSave = true;
  }
  if (stored->get("utmv").truthy() && !load("utmv", *utmv(), true)) {
    utmv_.reset();
    drop("utmv");
    mustSave = true;
  }
  if (stored->get("utmz").truthy() && !load("utmz", *utmz(), true)) {
    utmz_.reset();
    drop("utmz");
    mustSave = true;
  }
  // One save covers every drop made above.
  if (mustSave) save();
}

// The listener is removed only while a pending flush is still being followed. utmc_ is not
// detached because it never gets a proxy.
Buffer::~Buffer() {
  if (so_ && listening_)
    so_->removeEventListener(rt::NetStatusEvent::NET_STATUS, this, &Buffer::onFlushStatus);
  detach(utma_);
  detach(utmb_);
  detach(utmk_);
  detach(utmv_);
  detach(utmz_);
}

// Null or undefined fields count as absent, so a partial record passes. A present field fails when
// its type disagrees with isTextField; for example, a string in a numeric field makes the entry
// malformed.
bool Buffer::wellFormed(const rt::Value& stored, data::UTMCookie& record) {
  if (!stored.isObject()) return false;
  const rt::Object& entry = *stored.asObject();
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    rt::Value value = entry.get(record.fields[i]);
    if (value.isUndefined() || value.isNull()) continue;
    if (record.isTextField(i) ? !value.isString() : !value.isNumber()) return false;
  }
  for (const char* date : {"creation", "expiration"}) {
    rt::Value value = entry.get(date);
    if (!value.isUndefined() && !value.isNull() && !value.isDate()) return false;
  }
  return true;
}

// The shape is checked before fromSharedObject, so a malformed entry is never copied into the
// record. After an expiry the record stays filled, and it is the caller that resets it and drops
// the entry.
bool Buffer::load(const std::string& key, data::UTMCookie& record, bool withTimestamp) {
  rt::Value stored = so_->data()->get(key);
  if (!wellFormed(stored, record)) {
    rt::warnLog("analytics cookie \"" + key + "\" in shared object \"" + config_->cookieName() +
                "\" is not a record of its kind; dropped");
    return false;
  }
  record.fromSharedObject(*stored.asObject());
  if (verbose()) info("found: " + record.toString(withTimestamp), &VisualDebugMode::geek);
  if (key == "utmk") return true;  // the digest never expires
  if (record.isExpired()) {
    if (verbose()) {
      warning(rt::es::toUpperAscii(key) + " has expired", &VisualDebugMode::advanced);
    }
    return false;
  }
  return true;
}

// Returns at once in volatile mode, where so_ is null.
void Buffer::drop(const std::string& key) {
  if (volatile_) return;
  so_->data()->set(key, rt::Value(rt::Null{}));
  so_->data()->remove(key);
}

// The reference returned is to the member itself, so it reads null after the member is reset. Each
// proxied accessor registers this Buffer on creation.
const std::shared_ptr<data::UTMA>& Buffer::utma() {
  if (!utma_) {
    utma_ = std::make_shared<data::UTMA>();
    utma_->proxy = this;
  }
  return utma_;
}

const std::shared_ptr<data::UTMB>& Buffer::utmb() {
  if (!utmb_) {
    utmb_ = std::make_shared<data::UTMB>();
    utmb_->proxy = this;
  }
  return utmb_;
}

const std::shared_ptr<data::UTMC>& Buffer::utmc() {
  // No proxy is set here, so this record is never written through to the store.
  if (!utmc_) utmc_ = std::make_shared<data::UTMC>();  // lives in memory only
  return utmc_;
}

const std::shared_ptr<data::UTMK>& Buffer::utmk() {
  if (!utmk_) {
    utmk_ = std::make_shared<data::UTMK>();
    utmk_->proxy = this;
  }
  return utmk_;
}

const std::shared_ptr<data::UTMV>& Buffer::utmv() {
  if (!utmv_) {
    utmv_ = std::make_shared<data::UTMV>();
    utmv_->proxy = this;
  }
  return utmv_;
}

const std::shared_ptr<data::UTMZ>& Buffer::utmz() {
  if (!utmz_) {
    utmz_ = std::make_shared<data::UTMZ>();
    utmz_->proxy = this;
  }
  return utmz_;
}

// A write reaches only the data in memory; it gets to the disk at save() or at exit.
void Buffer::update(const std::string& name, const rt::Value& value) {
  if (so_) {
    so_->data()->set(name, value);
  } else {
    obj_->set(name, value);
  }
}

// Compares identity, not content: true only when the stored value is the very object passed in.
bool Buffer::holds(const std::string& name, const rt::Object& written) const {
  const rt::Value& stored = (so_ ? so_->data() : obj_)->get(name);
  return stored.isObject() && stored.asObject().get() == &written;
}

// PENDING means the write waits on the user's permission, so the listener is kept until
// onFlushStatus hears the answer. listening_ lets the destructor know whether to remove it.
void Buffer::save() {
  if (volatile_) return;
  switch (so_->flushAndWait(kWriteWait)) {
    case rt::SharedObjectFlushStatus::FLUSHED:
      info("Value flushed to disk.");
      break;
    case rt::SharedObjectFlushStatus::PENDING:
      info("Requesting permission to save object...");
      so_->addEventListener(rt::NetStatusEvent::NET_STATUS, this, &Buffer::onFlushStatus);
      listening_ = true;
      break;
    case rt::SharedObjectFlushStatus::FAILED:
      warning("Error...Could not write SharedObject to disk");
      break;
  }
}

// Any status event ends the wait. The listener is removed whatever the code, and an unknown code
// only logs the dialog closing.
void Buffer::onFlushStatus(rt::Event& event) {
  info("User closed permission dialog...");
  if (auto* status = dynamic_cast<rt::NetStatusEvent*>(&event); status && status->info) {
    rt::Value code = status->info->get("code");
    if (code.isString() && code.asString() == "SharedObject.Flush.Success") {
      info("User granted permission -- value saved.");
    } else if (code.isString() && code.asString() == "SharedObject.Flush.Failed") {
      info("User denied permission -- value not saved.");
    }
  }
  so_->removeEventListener(rt::NetStatusEvent::NET_STATUS, this, &Buffer::onFlushStatus);
  listening_ = false;
}

// A NaN count (never set) becomes 1, otherwise it grows by one. For example, count 3, currentTime
// 1000 and timestamp 1500 give count 4, lastTime 1000 and currentTime 1500. lastTime must copy
// currentTime before it is overwritten.
void Buffer::updateUTMA(double timestamp) {
  if (verbose()) {
    info("updateUTMA( " + rt::es::numberToString(timestamp) + " )", &VisualDebugMode::advanced);
  }
  data::UTMA& visitor = *utma();
  if (visitor.isEmpty()) return;
  visitor.sessionCount(std::isnan(visitor.sessionCount()) ? 1 : visitor.sessionCount() + 1);
  visitor.lastTime(visitor.currentTime());
  visitor.currentTime(timestamp);
}

// Clearing both pointers makes the next utmb() and utmc() calls start fresh records; save() writes
// the deletion to disk.
void Buffer::resetCurrentSession() {
  utmb_.reset();
  drop("utmb");
  utmc_.reset();
  save();
}

// The records are joined in the order a, b, c, z, v, and the hash depends on that order. Each
// accessor creates its record, empty, if missing.
double Buffer::generateCookiesHash() {
  std::string text = utma()->valueOf() + utmb()->valueOf() + utmc()->valueOf() + utmz()->valueOf() +
                     utmv()->valueOf();
  return Utils::generateHash(text);
}

// Without a loaded digest there is nothing to compare, so the store counts as genuine.
bool Buffer::isGenuine() {
  if (!hasUTMK()) return true;
  return utmk()->hash() == generateCookiesHash();
}

// Contents are reset but the pointers are kept, so proxied records stay attached to the store.
void Buffer::clearCookies() {
  utma()->reset();
  utmb()->reset();
  utmc()->reset();
  utmz()->reset();
  utmv()->reset();
  utmk()->reset();
}

// Messages are dropped when no debug configuration was given.
void Buffer::info(const std::string& message, const debug::VisualDebugMode* mode) {
  if (debug_) debug_->info(message, mode);
}

void Buffer::warning(const std::string& message, const debug::VisualDebugMode* mode) {
  if (debug_) debug_->warning(message, mode);
}

}  // namespace wa::core
