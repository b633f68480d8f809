#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/es/Value.h"

namespace wa::data {

// What every analytics cookie record offers: its time stamps and its forms.
class Cookie {
 public:
  virtual ~Cookie() = default;

  virtual std::optional<rt::Date> creation() const = 0;
  virtual void creation(std::optional<rt::Date> value) = 0;
  virtual rt::Date expiration() const = 0;
  virtual void expiration(std::optional<rt::Date> value) = 0;
  virtual bool isExpired() const = 0;
  virtual std::string toURLString() const = 0;
  virtual std::shared_ptr<rt::Object> toSharedObject() const = 0;
  virtual void fromSharedObject(const rt::Object& data) = 0;
};

// Where a record writes itself through on every change (the cookie store).
class CookieProxy {
 public:
  virtual ~CookieProxy() = default;
  virtual void update(const std::string& name, const rt::Value& value) = 0;
  // Whether the store still holds `written` (the record's last write) under `name`, so that the
  // record may bring it up to date in place instead of writing a fresh copy. By default no:
  // every change writes a fresh copy.
  virtual bool holds(const std::string& name, const rt::Object& written) const { return false; }
};

}  // namespace wa::data
