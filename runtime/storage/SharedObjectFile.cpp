/*
 * Maps shared-object names and paths to files, and converts an Object to and from a versioned JSON
 * text. Encoding walks the data recursively, writing values JSON lacks as single-key tagged
 * objects. Keys starting with '$' get another '$' so they cannot pass for tags, and a reference
 * cycle is cut to null. Decoding checks nesting on the raw text, then the format and version
 * fields, then rebuilds the values, undoing the tags and the key escape. writeSaveFile creates the
 * folders and writes the text atomically.
 */
#include "runtime/storage/SharedObjectFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/JsonNesting.h"

namespace rt::storage {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kFormat = "zindrel-shared-object";
constexpr int kVersion = 1;
constexpr int kMaxDepth = 200;

bool keepsAsIs(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

std::string escapeKey(const std::string& key) {
  // A key starting with '$' gains one more, so "$date" is stored as "$$date", while "a$" stays as
  // it is.
  return !key.empty() && key[0] == '$' ? "$" + key : key;
}

class Encoder {
 public:
  std::string warning;

  Json value(const Value& v) {
    if (v.isUndefined()) return Json{{"$undefined", true}};
    if (v.isNull()) return nullptr;
    if (v.isBool()) return v.asBool();
    if (v.isString()) return v.asString();
    if (v.isNumber()) return number(v.asNumber());
    if (v.isDate()) {
      double ms = v.asDate().ms;
      // A non-finite date is stored by name, for example {"$date": "NaN"}, since a JSON number
      // cannot hold it.
      return Json{{"$date", std::isfinite(ms) ? Json(ms) : Json(specialText(ms))}};
    }
    if (v.isObject()) return object(*v.asObject());
    const Array& a = *v.asArray();
    // enter fails only on an array or object already on the current path; a repeated reference
    // that is not a cycle is written out in full each time it occurs.
    if (!enter(&a)) return nullptr;
    Json out = Json::array();
    for (const Value& item : a.items) out.push_back(value(item));
    leave(&a);
    return out;
  }

  Json object(const Object& o) {
    if (!enter(&o)) return nullptr;
    Json out = Json::object();
    for (const auto& [key, v] : o.entries()) out[escapeKey(key)] = value(v);
    leave(&o);
    return out;
  }

 private:
  // Addresses of the arrays and objects being written above the current value; only an address
  // still in here means a cycle.
  std::unordered_set<const void*> path_;

  static const char* specialText(double d) {
    return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
  }
  static Json number(double d) {
    if (!std::isfinite(d)) return Json{{"$number", specialText(d)}};
    return d;
  }
  bool enter(const void* p) {
    if (path_.insert(p).second) return true;
    warning = "a reference cycle was cut (written as null)";
    return false;
  }
  void leave(const void* p) { path_.erase(p); }
};

struct DecodeError {
  std::string what;
};

Value decodeValue(const Json& j, int depth);

double decodeSpecialNumber(const Json& j) {
  if (j.is_number()) return j.get<double>();
  if (j == "NaN") return std::nan("");
  if (j == "Infinity") return HUGE_VAL;
  if (j == "-Infinity") return -HUGE_VAL;
  throw DecodeError{"unknown special number " +
                    (j.is_string() ? j.get<std::string>() : std::string(j.type_name()))};
}

std::shared_ptr<Object> decodeObject(const Json& j, int depth) {
  auto out = Object::make();
  for (const auto& [key, v] : j.items()) {
    if (!key.empty() && key[0] == '$') {
      // Any other key beginning with '$', a lone "$" included, is an error, so a tag key inside a
      // larger object is rejected rather than read as data.
      if (key.size() < 2 || key[1] != '$') throw DecodeError{"unexpected tag key " + key};
      out->set(std::string_view(key).substr(1), decodeValue(v, depth + 1));
    } else {
      out->set(key, decodeValue(v, depth + 1));
    }
  }
  return out;
}

Value decodeValue(const Json& j, int depth) {
  if (depth > kMaxDepth) throw DecodeError{"nested too deeply"};
  switch (j.type()) {
    case Json::value_t::null:
      return Value(Null{});
    case Json::value_t::boolean:
      return Value(j.get<bool>());
    case Json::value_t::string:
      return Value(j.get<std::string>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return Value(j.get<double>());
    case Json::value_t::array: {
      auto a = Array::make();
      for (const auto& item : j) a->items.push_back(decodeValue(item, depth + 1));
      return Value(a);
    }
    case Json::value_t::object: {
      // Only an object with exactly one key can be a tag; any other single key falls through to a
      // plain object.
      if (j.size() == 1) {
        auto only = j.begin();
        const std::string& key = only.key();
        const Json& v = only.value();
        if (key == "$number") return Value(decodeSpecialNumber(v));
        if (key == "$date") return Value(Date{decodeSpecialNumber(v)});
        // The value beside "$undefined" is not checked; the key alone decides.
        if (key == "$undefined") return Value();
      }
      return Value(decodeObject(j, depth));
    }
    default:
      throw DecodeError{"unexpected value " + std::string(j.type_name())};
  }
}

}  // namespace

std::string escapePart(std::string_view part) {
  // An empty part becomes "%", which escaping never produces otherwise, since every other '%' is
  // followed by two hex digits.
  if (part.empty()) return "%";
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < part.size(); ++i) {
    char c = part[i];
    // Inner dots are kept; a leading one is escaped, so "." and ".." never appear.
    if (keepsAsIs(c) || (c == '.' && i > 0)) {
      out += c;
    } else {
      auto b = static_cast<unsigned char>(c);
      out += '%';
      // Every other byte becomes '%' and two uppercase hex digits, so a space becomes %20.
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

fs::path fileFor(const fs::path& dataDir, std::string_view name, std::string_view path) {
  fs::path file = dataDir / "sharedobjects";
  std::size_t start = 0;
  // Empty parts from leading, trailing or doubled slashes are skipped, so "a//b/" maps as "a/b"
  // does.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view part = path.substr(start, slash - start);
    if (!part.empty()) file /= escapePart(part);
    start = slash + 1;
  }
  return file / (escapePart(name) + ".json");
}

std::string encodeFile(const Object& data, std::string* warning) {
  Encoder enc;
  Json file = Json::object();
  file["format"] = kFormat;
  file["version"] = kVersion;
  file["data"] = enc.object(data);
  if (warning) *warning = enc.warning;
  // Indented by one space; invalid UTF-8 in strings is replaced instead of making dump throw.
  return file.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

DecodeResult decodeFile(std::string_view text) {
  // The file's object and "data" hold the data's own levels.
  if (jsonNestsDeeperThan(text, kMaxDepth + 2)) return {nullptr, "nested too deeply"};
  // With exceptions off, a parse error yields a discarded value rather than throwing.
  Json file = Json::parse(text.begin(), text.end(), nullptr, false);
  if (file.is_discarded()) return {nullptr, "not valid JSON"};
  if (!file.is_object()) return {nullptr, "not a JSON object"};
  auto format = file.find("format");
  auto version = file.find("version");
  auto data = file.find("data");
  if (format == file.end() || *format != kFormat) return {nullptr, "not a shared-object file"};
  if (version == file.end() || *version != kVersion)
    return {nullptr,
            "unknown version " + (version == file.end()  ? std::string("(none)")
                                  : version->is_number() ? version->dump()
                                                         : std::string(version->type_name()))};
  if (data == file.end() || !data->is_object()) return {nullptr, "no data object"};
  try {
    Value v = decodeValue(*data, 0);
    if (!v.isObject()) return {nullptr, "data is not a plain object"};
    return {v.asObject(), ""};
  } catch (const DecodeError& e) {
    return {nullptr, e.what};
  } catch (const nlohmann::json::exception& e) {
    return {nullptr, e.what()};
  }
}

std::string writeSaveFile(const fs::path& file, std::string_view text, Sync sync) {
  std::error_code ec;
  // Missing parent folders are created first; a failure comes back as text, like the write's own
  // result.
  fs::create_directories(file.parent_path(), ec);
  if (ec) return "cannot create " + file.parent_path().string() + ": " + ec.message();
  return writeFileAtomically(file, text, sync);
}

}  // namespace rt::storage
