/*
 * Stores extensible data per project number as optional maps from slot number to text. A project
 * and its key or value list are created on first store, and the project is erased once both lists
 * are cleared. Values must be whole numbers and are kept as their number text. Rendering walks
 * projects in ascending number order. Each project is written as its number, then the key list,
 * then the value list, with a "v" marker when keys are absent.
 */
#include "analytics/data/X10.h"

#include <vector>

#include "runtime/core/Number.h"
#include "runtime/es/Text.h"

namespace wa::data {

namespace {

constexpr char kDelimBegin = '(';
constexpr char kDelimEnd = ')';
constexpr char kDelimSet = '*';
constexpr char kDelimNumValue = '!';
constexpr const char* kValueType = "v";

// Whether a slot number is an element index of a list (a whole number from 0).
bool isIndex(double slot) {
  // The slot must be below 4294967295, so only slots in the ES array-index range qualify; 1.5 and
  // -1 are skipped.
  return slot >= 0 && slot == std::floor(slot) && slot < 4294967295.0;
}

}  // namespace

std::optional<X10::List>& X10::list(Project& project, Type type) {
  return type == Type::key ? project.keys : project.values;
}

const std::optional<X10::List>& X10::list(const Project& project, Type type) {
  return type == Type::key ? project.keys : project.values;
}

void X10::setInternal(double project, Type type, double slot, std::string text) {
  // operator[] creates the project with both lists absent.
  Project& stored = projects_[project];
  std::optional<List>& entries = list(stored, type);
  if (!entries) entries.emplace();
  (*entries)[slot] = std::move(text);
  ++hasData_;
}

std::optional<std::string> X10::getInternal(double project, Type type, double slot) const {
  auto found = projects_.find(project);
  if (found == projects_.end()) return std::nullopt;
  const std::optional<List>& entries = list(found->second, type);
  if (!entries) return std::nullopt;
  auto item = entries->find(slot);
  if (item == entries->end()) return std::nullopt;
  return item->second;
}

void X10::clearInternal(double project, Type type) {
  auto found = projects_.find(project);
  if (found == projects_.end() || !list(found->second, type)) return;
  list(found->second, type).reset();
  // The project is removed only when neither list remains, so clearing its keys keeps a project
  // that still has values.
  if (!found->second.keys && !found->second.values) {
    projects_.erase(found);
    --hasData_;
  }
}

bool X10::setKey(double project, double slot, const std::string& text) {
  setInternal(project, Type::key, slot, text);
  return true;
}

std::optional<std::string> X10::getKey(double project, double slot) const {
  return getInternal(project, Type::key, slot);
}

void X10::clearKey(double project) {
  clearInternal(project, Type::key);
}

bool X10::setValue(double project, double slot, double value) {
  // Example: 2.5 rounds to 3 and is refused, and NaN fails the comparison too. 7 is stored as "7".
  if (rt::round(value) != value || std::isnan(value)) return false;
  if (value == INFINITY) return false;
  setInternal(project, Type::value, slot, rt::es::numberToString(value));
  return true;
}

std::optional<double> X10::getValue(double project, double slot) const {
  auto text = getInternal(project, Type::value, slot);
  if (!text) return std::nullopt;
  return rt::es::toNumber(*text);
}

void X10::clearValue(double project) {
  clearInternal(project, Type::value);
}

std::string X10::escapeExtensibleValue(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\'':
        // The quote is escaped as well, so each escape stays unambiguous; "a*b" becomes "a'2b".
        out += "'0";
        break;
      case ')':
        out += "'1";
        break;
      case '*':
        out += "'2";
        break;
      case '!':
        out += "'3";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string X10::renderDataType(const List& entries) const {
  std::vector<std::string> items;
  for (const auto& [slot, text] : entries) {
    if (!isIndex(slot)) continue;  // a slot that is no index is never rendered
    std::string item;
    // A slot gets an "n!" prefix unless it is slot 1 or follows a present slot. Slots 1, 2 and 5
    // holding a, b and c render as (a*b*5!c); slot 0 alone renders as (0!x).
    if (slot != minimum_ && entries.find(slot - 1) == entries.end()) {
      item = rt::es::numberToString(slot) + kDelimNumValue;
    }
    item += escapeExtensibleValue(text);
    items.push_back(std::move(item));
  }
  std::string out(1, kDelimBegin);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += kDelimSet;
    out += items[i];
  }
  return out + kDelimEnd;
}

std::string X10::renderProject(const Project& project) const {
  std::string out;
  bool needTypeQualifier = false;
  for (Type type : {Type::key, Type::value}) {
    const std::optional<List>& entries = list(project, type);
    if (!entries) {
      needTypeQualifier = true;
      continue;
    }
    // The "v" marks a value list with no key list before it. Values alone render as v(3); keys and
    // values render as (Game)(3).
    if (needTypeQualifier && type == Type::value) out += kValueType;
    out += renderDataType(*entries);
    needTypeQualifier = false;
  }
  return out;
}

std::string X10::renderUrlString() const {
  std::string out;
  for (const auto& [number, project] : projects_) out += numberKey(number) + renderProject(project);
  return out;
}

std::string X10::renderMergedUrlString(const X10* other) const {
  if (other == nullptr) return renderUrlString();
  std::string out = other->renderUrlString();
  for (const auto& [number, project] : projects_) {
    // A project number present in both encoders is taken only from the other one.
    if (other->hasProject(number)) continue;
    out += numberKey(number) + renderProject(project);
  }
  return out;
}

std::string X10::numberKey(double project) {
  // Number text in ES form, so project 5 renders as "5".
  return rt::es::numberToString(project);
}

}  // namespace wa::data
