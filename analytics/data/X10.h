#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wa::data {

// The extensible-data encoder: numbered projects holding numbered keys (texts) and values
// (whole numbers), rendered in the bracket syntax of the `utme` parameter, for example
// 5(Game*Start*Level1)(3).
class X10 {
 public:
  bool setKey(double project, double slot, const std::string& text);
  std::optional<std::string> getKey(double project, double slot) const;
  void clearKey(double project);
  // Refuses (false) a value that is not a whole number, NaN or +Infinity; -Infinity passes.
  bool setValue(double project, double slot, double value);
  std::optional<double> getValue(double project, double slot) const;
  void clearValue(double project);

  // True once anything was stored; clearing a whole project counts one down.
  bool hasData() const { return hasData_ > 0; }
  bool hasProject(double project) const { return projects_.count(project) > 0; }

  std::string renderUrlString() const;
  // The other encoder's projects first, then this one's that the other does not have.
  std::string renderMergedUrlString(const X10* other = nullptr) const;

 private:
  // Numbers used as keys: ordered ascending, NaN last and equal to itself.
  struct NumberOrder {
    bool operator()(double a, double b) const {
      if (std::isnan(a)) return false;
      if (std::isnan(b)) return true;
      return a < b;
    }
  };
  // Slot number -> stored text; only whole slots from 0 are list elements when rendered.
  using List = std::map<double, std::string, NumberOrder>;
  struct Project {
    std::optional<List> keys;
    std::optional<List> values;
  };
  enum class Type { key, value };

  static std::optional<List>& list(Project& project, Type type);
  static const std::optional<List>& list(const Project& project, Type type);
  void setInternal(double project, Type type, double slot, std::string text);
  std::optional<std::string> getInternal(double project, Type type, double slot) const;
  void clearInternal(double project, Type type);
  std::string renderProject(const Project& project) const;
  std::string renderDataType(const List& list) const;
  static std::string escapeExtensibleValue(std::string_view value);
  static std::string numberKey(double project);

  int minimum_ = 1;
  int hasData_ = 0;
  std::map<double, Project, NumberOrder> projects_;
};

}  // namespace wa::data
