/*
 * Implements the shared record. Values sit in a variant vector parallel to the field names, and
 * each setter goes through fieldChanged. fieldChanged re-stamps the record, then either patches
 * the last written keyed object in place or builds a new one and hands it to the proxy. Unset
 * numbers are NaN: they are left out of the keyed form and shown as "-" in the text form. Text
 * fields always count as set. fromSharedObject loads through the setters, then applies the stored
 * dates.
 */
#include "analytics/data/UTMCookie.h"

#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"

namespace wa::data {

UTMCookie::UTMCookie(std::string name, std::string inURL,
                     std::vector<std::pair<std::string, FieldValue>> initialFields, double timespan)
    : inURL(std::move(inURL)), name(std::move(name)) {
  for (auto& [field, value] : initialFields) {
    fields.push_back(field);
    values_.push_back(std::move(value));
  }
  timestamp(timespan);
}

double UTMCookie::now() {
  return rt::wallClockMs();
}

void UTMCookie::timestamp(double lifetime) {
  creation_ = rt::Date{now()};
  timespan_ = lifetime;
  // A lifetime of 0, a negative one or NaN stores no expiration, so expiration() falls back to now
  // + 1 s. Example: lifetime 1800000 gives creation + 30 minutes.
  if (lifetime > 0) expiration_ = rt::Date{creation_->ms + lifetime};
}

void UTMCookie::resetTimestamp(double timespan) {
  // NaN keeps the current lifetime; update() and the setters re-stamp this way.
  if (!std::isnan(timespan)) timespan_ = timespan;
  creation_.reset();
  expiration_.reset();
  timestamp(timespan_);
}

void UTMCookie::update() {
  resetTimestamp();
  if (!proxy) return;
  // Kept so later field changes can patch this same object while the store still holds it.
  written_ = toSharedObject();
  proxy->update(name, rt::Value(written_));
}

bool UTMCookie::isSet(std::size_t index) const {
  const double* n = std::get_if<double>(&values_[index]);
  return !n || !std::isnan(*n);
}

void UTMCookie::fieldChanged(std::size_t index, bool wasSet) {
  // In place only when the keys stay as toSharedObject() would write them: the same fields,
  // and the dates already there (an existing key keeps its place), nothing else added.
  auto keysAsWritten = [&] {
    // Example: a UTMB with all four numbers set was written with six keys. creation is written
    // only when creation_ exists.
    std::size_t set = 2;  // creation and expiration
    for (std::size_t i = 0; i < values_.size(); ++i) set += isSet(i) ? 1 : 0;
    return written_->size() == set && written_->has("creation");
  };
  // Patching needs the field to stay set or stay unset. Turning NaN into a number adds a key, and
  // the reverse drops one.
  if (proxy && written_ && wasSet == isSet(index) && keysAsWritten() &&
      proxy->holds(name, *written_)) {
    // Re-stamp first so the patched dates are the new ones.
    resetTimestamp();
    if (wasSet) {
      const double* n = std::get_if<double>(&values_[index]);
      written_->set(fields[index],
                    n ? rt::Value(*n) : rt::Value(std::get<std::string>(values_[index])));
    }
    written_->set("creation", rt::Value(*creation_));
    written_->set("expiration", rt::Value(expiration()));
    return;
  }
  update();
}

void UTMCookie::setNumber(std::size_t index, double value) {
  bool wasSet = isSet(index);
  values_[index] = value;
  fieldChanged(index, wasSet);
}

void UTMCookie::setText(std::size_t index, std::string value) {
  bool wasSet = isSet(index);
  values_[index] = std::move(value);
  fieldChanged(index, wasSet);
}

void UTMCookie::reset() {
  for (auto& value : values_) {
    // Each field keeps its kind: numbers become NaN and texts become empty.
    if (std::holds_alternative<double>(value)) {
      value = NaN;
    } else {
      value = std::string();
    }
  }
  resetTimestamp();
  update();
}

bool UTMCookie::isEmpty() const {
  std::size_t empty = 0;
  for (const auto& value : values_) {
    if (const double* n = std::get_if<double>(&value)) {
      if (std::isnan(*n)) ++empty;
    } else if (std::get<std::string>(value).empty()) {
      ++empty;
    }
  }
  return empty == values_.size();
}

rt::Date UTMCookie::expiration() const {
  if (expiration_) return *expiration_;
  // Returns a fresh now + 1000 on each call, so isExpired is false for such records unless a
  // second passes between its two clock reads.
  return rt::Date{now() + 1000};
}

bool UTMCookie::isExpired() const {
  return expiration().ms - now() <= 0;
}

std::string UTMCookie::valueOf() const {
  std::string out;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (i > 0) out += '.';
    if (const double* n = std::get_if<double>(&values_[i])) {
      // Example: a UTMB holding 123, 0, NaN, NaN gives "123.0.-.-".
      out += std::isnan(*n) ? "-" : rt::es::numberToString(*n);
    } else {
      const std::string& t = std::get<std::string>(values_[i]);
      out += t.empty() ? "-" : t;
    }
  }
  return out;
}

std::string UTMCookie::toURLString() const {
  return inURL + "=" + valueOf();
}

std::shared_ptr<rt::Object> UTMCookie::toSharedObject() const {
  auto data = rt::Object::make();
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (const double* n = std::get_if<double>(&values_[i])) {
      if (!std::isnan(*n)) data->set(fields[i], rt::Value(*n));
    } else {
      data->set(fields[i], rt::Value(std::get<std::string>(values_[i])));
    }
  }
  if (creation_) data->set("creation", rt::Value(*creation_));
  data->set("expiration", rt::Value(expiration()));
  return data;
}

void UTMCookie::fromSharedObject(const rt::Object& data) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    rt::Value stored = data.get(fields[i]);
    // Missing or falsy entries are skipped and the field keeps its value. Each loaded field
    // re-stamps the record and writes through.
    if (!stored.truthy()) continue;
    if (std::holds_alternative<double>(values_[i])) {
      setNumber(i, stored.toNumber());
    } else {
      setText(i, stored.toString());
    }
  }
  rt::Value creation = data.get("creation");
  // Dates come last so they replace the stamps the setters just made. Stored values that are not
  // dates are ignored.
  if (creation.truthy() && creation.isDate()) creation_ = creation.asDate();
  rt::Value expiration = data.get("expiration");
  if (expiration.truthy() && expiration.isDate()) expiration_ = expiration.asDate();
}

std::string UTMCookie::toString(bool showTimestamp) const {
  std::string out = rt::es::toUpperCase(name) + " {";
  bool first = true;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    std::string item;
    if (const double* n = std::get_if<double>(&values_[i])) {
      if (std::isnan(*n)) continue;
      item = rt::es::numberToString(*n);
    } else {
      item = "\"" + std::get<std::string>(values_[i]) + "\"";
    }
    if (!first) out += ", ";
    first = false;
    out += fields[i] + ": " + item;
  }
  out += "}";
  if (showTimestamp) {
    out += " creation:" + (creation_ ? rt::Value(*creation_).toString() : std::string("null"));
    out += ", expiration:" + rt::Value(expiration()).toString();
  }
  return out;
}

}  // namespace wa::data
