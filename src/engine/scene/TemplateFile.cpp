/*
 * Turns template XML into a tree of Elements with all inheritance already merged in. Read starts
 * an element as a copy of the template it names, if any, and Overlay then lays the style, the
 * attributes, the text and the children over it, so that what comes later wins. Templates and
 * styles come from Resources, which parses a file not yet loaded through this same code, so
 * templates nest by recursion.
 */
#include "engine/scene/TemplateFile.h"

#include <fmt/format.h>

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/scene/Element.h"
#include "engine/storage/Files.h"

namespace urchin {
namespace {

constexpr std::string_view kStyles = "Prefabs/Kit/Styles";
constexpr int kMaxNesting = 32;

// Replaces in place or appends, so an element has each attribute name at most once and the last
// setter wins.
void SetAttribute(Element& element, Attribute attribute) {
  const auto found = std::ranges::find(element.attributes, attribute.name, &Attribute::name);
  if (found != element.attributes.end()) {
    *found = std::move(attribute);
  } else {
    element.attributes.push_back(std::move(attribute));
  }
}

std::string WithoutIndentation(std::string_view text) {
  std::vector<std::string_view> lines = Split(Trim(text), "\n");
  for (std::string_view& line : lines) line = Trim(line);
  return fmt::to_string(fmt::join(lines, "\n"));
}

class Reader {
 public:
  Reader(std::string_view xml, std::string_view name, Resources& resources)
      : file(std::make_shared<std::string>(name)), resources(resources) {
    // The offsets come out in ascending order, as the binary search in At requires.
    for (size_t at = 0; (at = xml.find('\n', at)) != std::string_view::npos; ++at) lineEnds.push_back(at);
  }

  Location At(size_t offset) const {
    return {file, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin())};
  }

  Element Read(pugi::xml_node source) {
    Element element;
    if (const pugi::xml_attribute from = source.attribute("from")) {
      // Copies the shared template, so that the overlay changes this element alone.
      element = *Load(fmt::format("Prefabs/{}", from.value()), At(source.offset_debug()));
    }
    // The element keeps its own tag even when the template's root has another.
    element.tag = source.name();
    Overlay(source, element);
    return element;
  }

 private:
  /// Lays what `source` says over `element`, which may already hold what it inherited.
  void Overlay(pugi::xml_node source, Element& element) {
    const Location where = At(source.offset_debug());
    element.where = where;
    // A copied element may bring this along from its template, and it would no longer fit once the
    // attributes and children change.
    element.parsed.reset();
    // Comes before the element's own attributes so that they override the style, while the style
    // overrides what was inherited.
    if (const pugi::xml_attribute style = source.attribute("style")) ApplyStyle(style.value(), element);
    for (const pugi::xml_attribute attribute : source.attributes()) {
      const std::string_view name = attribute.name();
      if (name != "from" && name != "style") SetAttribute(element, {attribute.name(), attribute.value(), where});
    }
    if (source.text()) SetAttribute(element, {"text", WithoutIndentation(source.text().get()), where});

    // The first `inherited` children came from the template; those added below lie behind them.
    // Only the first are searched, so two alike siblings in the same source both stay instead of
    // merging.
    size_t inherited = element.children.size();
    for (const pugi::xml_node child : source.children()) {
      if (child.type() != pugi::node_element) continue;
      // Found anew for each child, since adding or erasing invalidates the iterators of the
      // vector.
      const auto last = element.children.begin() + static_cast<ptrdiff_t>(inherited);
      const auto match =
          std::find_if(element.children.begin(), last, [&](const Element& other) { return Matches(child, other); });
      if (child.attribute("remove").as_bool()) {
        if (match == last) At(child.offset_debug()).Fail("nothing inherited to remove");
        element.children.erase(match);
        // Keeps the border right: with three inherited children, removing one leaves two to
        // search.
        --inherited;
      } else if (match == last) {
        element.children.push_back(Read(child));
      } else if (child.attribute("from")) {
        *match = Read(child);
      } else {
        Overlay(child, *match);
      }
    }
  }

  static bool Matches(pugi::xml_node source, const Element& element) {
    // Tracks and events never match, so they are always added to the inherited ones and cannot be
    // removed or changed from here.
    const bool isListItem = element.tag == "Track" || element.tag == "Event";
    return !isListItem && element.tag == source.name() && element.Value("name") == source.attribute("name").value();
  }

  void ApplyStyle(std::string_view name, Element& element) {
    const Prefab styles = Load(kStyles, element.where);
    const auto style = std::ranges::find_if(styles->children, [&](const Element& candidate) {
      return candidate.tag == element.tag && candidate.Value("name") == name;
    });
    if (style == styles->children.end()) element.where.Fail(fmt::format("unknown {} style \"{}\"", element.tag, name));
    for (const Attribute& attribute : style->attributes) {
      // The name only identifies the style and must not rename the element that uses it.
      if (attribute.name != "name") SetAttribute(element, attribute);
    }
  }

  Prefab Load(std::string_view path, const Location& where) {
    // Shared by all readers, since each nested file gets a reader of its own. A template that
    // leads back to itself would otherwise recurse without end; here the load that would be the
    // 33rd within one another fails. The destructor lowers the count even when a load throws.
    static int nesting = 0;
    struct Nested {
      Nested() { ++nesting; }
      ~Nested() { --nesting; }
    } nested;
    if (nesting > kMaxNesting) where.Fail(fmt::format("\"{}\" is made from itself", path));
    Prefab prefab = resources.LoadPrefab(path);
    if (!prefab) where.Fail(fmt::format("unknown template \"{}\"", path));
    return prefab;
  }

  std::shared_ptr<const std::string> file;
  std::vector<size_t> lineEnds;
  Resources& resources;
};

}  // namespace

Prefab ParseTemplate(std::string_view xml, std::string_view name, Resources& resources) {
  Reader reader(xml, name, resources);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) reader.At(result.offset).Fail(result.description());
  Element root = reader.Read(document.document_element());
  // Asks the source and not `root`, which may have inherited a name from its template. Without a
  // name of its own, the root takes the last part of the path: "Prefabs/Alert/Alert" gives
  // "Alert", and a path without a slash is taken whole.
  if (!document.document_element().attribute("name")) {
    SetAttribute(root, {"name", std::string(name.substr(name.rfind('/') + 1)), root.where});
  }
  return std::make_shared<Element>(std::move(root));
}

Prefab ReadTemplateFile(const std::filesystem::path& file, std::string_view name, Resources& resources) {
  // A file that cannot be read counts as empty text, which then fails to parse for want of a root
  // element.
  return ParseTemplate(ReadFile(file).value_or(""), name, resources);
}

}  // namespace urchin
