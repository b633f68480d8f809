#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/data/Cookie.h"

namespace wa::data {

// Base of the six cookie records: an ordered list of number and text fields with a lifetime.
// Every field change re-stamps the record (creation now, expiration now + lifetime) and writes
// it through to the proxy. While the proxy still holds the record's last write and the change
// keeps the same fields set, that write is brought up to date in place (the changed field and
// the dates) rather than built again: the store sees the same keyed form either way.
class UTMCookie : public Cookie {
 public:
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  using FieldValue = std::variant<double, std::string>;

  std::string inURL;                // cookie name on the wire, "__utma"
  std::string name;                 // key in the store, "utma"
  CookieProxy* proxy = nullptr;     // null: changes stay in memory
  std::vector<std::string> fields;  // value fields in wire order

  bool isEmpty() const;
  // A number other than NaN becomes the lifetime; then the record is stamped afresh.
  void resetTimestamp(double timespan = NaN);
  // Re-stamps the record and writes it through.
  void update();
  // Empties every field, re-stamps and writes through.
  void reset();

  std::optional<rt::Date> creation() const override { return creation_; }
  void creation(std::optional<rt::Date> value) override { creation_ = value; }
  // The stored expiration; without one, one second from now.
  rt::Date expiration() const override;
  void expiration(std::optional<rt::Date> value) override { expiration_ = value; }
  bool isExpired() const override;
  // Whether field `index` holds text (the others hold numbers).
  bool isTextField(std::size_t index) const {
    return std::holds_alternative<std::string>(values_[index]);
  }
  // Lifetime in milliseconds.
  double timespan() const { return timespan_; }

  // Text form: the field values joined with ".", "-" for NaN and empty text.
  std::string valueOf() const;
  // inURL "=" text form.
  std::string toURLString() const override;
  // The set fields by name (NaN left out), then creation and expiration.
  std::shared_ptr<rt::Object> toSharedObject() const override;
  // Loads the truthy stored fields through their accessors, then the stored dates.
  void fromSharedObject(const rt::Object& data) override;
  // Debug text: UTMB {domainHash: 123, trackCount: 0, token: 10}.
  std::string toString(bool showTimestamp = false) const;

 protected:
  // timespan: lifetime in milliseconds, 0 for none. Time is the runtime's wall clock.
  UTMCookie(std::string name, std::string inURL,
            std::vector<std::pair<std::string, FieldValue>> initialFields, double timespan = 0);

  double number(std::size_t index) const { return std::get<double>(values_[index]); }
  const std::string& text(std::size_t index) const { return std::get<std::string>(values_[index]); }
  void setNumber(std::size_t index, double value);
  void setText(std::size_t index, std::string value);

 private:
  void timestamp(double lifetime);
  static double now();
  // Re-stamps and writes through after field `index` changed; `wasSet` says whether it counted
  // in the keyed form before (numbers other than NaN and every text do).
  void fieldChanged(std::size_t index, bool wasSet);
  bool isSet(std::size_t index) const;

  std::optional<rt::Date> creation_;
  std::optional<rt::Date> expiration_;
  double timespan_ = NaN;
  std::vector<FieldValue> values_;
  std::shared_ptr<rt::Object> written_;  // the last keyed form written through
};

}  // namespace wa::data
