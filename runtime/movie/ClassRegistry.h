#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace rt {

class DisplayObject;

// The C++ classes of the movie's symbols by class name: a symbol whose class name is registered
// is built as that class; any other symbol is a plain MovieClip.
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  template <class T>
  void add(const std::string& className) {
    factories_[className] = [] { return std::make_shared<T>(); };
    names_[std::type_index(typeid(T))] = className;
  }
  const Factory* factory(std::string_view className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
  }
  // The class name T was registered under, or "".
  std::string classNameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? std::string() : it->second;
  }
  // Every registered class name, in name order.
  std::vector<std::string> classNames() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace rt
