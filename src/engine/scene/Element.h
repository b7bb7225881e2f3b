#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace urchin {

/// A fault in a template. The message starts with the file and line.
class TemplateError : public Error {
 public:
  using Error::Error;
};

/// A place in a template file.
struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view problem) const;

  /// Runs `read` and puts this place in front of any error that names none yet.
  template <class Reader>
  auto Blame(Reader&& read) const {
    try {
      return read();
    } catch (const TemplateError&) {
      throw;
    } catch (const Error& error) {
      Fail(error.what());
    }
  }
};

struct Attribute {
  std::string name;
  std::string value;
  Location where;
};

/// One element of a template, with everything it takes from other files already merged in.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Location where;

  const Attribute* Find(std::string_view attribute) const;
  /// Empty when the attribute is absent.
  std::string_view Value(std::string_view attribute) const;
  bool IsNode() const { return tag == "Node"; }

  /// What `parse` makes of this element; made once and shared by all instances of the template.
  template <class T>
  std::shared_ptr<const T> Parsed(T (*parse)(const Element&)) const {
    if (!parsed) parsed = std::make_shared<T>(where.Blame([&] { return parse(*this); }));
    return std::static_pointer_cast<const T>(parsed);
  }

  mutable std::shared_ptr<const void> parsed;
};

}  // namespace urchin
