#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/StyleSheet.h"
#include "runtime/movie/Symbol.h"

namespace rt {

// A stretch of an HTML text in one style, placed in the field's box (layout by code-point
// advances of the size, so placement needs no fonts and clicks find the same places the
// renderer draws).
struct TextRun {
  std::string text;
  double x = 0, y = 0;  // top left, in the field's coordinates
  double width = 0, height = 0;
  double size = 12;
  std::uint32_t color = 0;
  bool bold = false;
  bool underline = false;
  std::string href;  // the link target, empty outside links
};

// A text field with its box, size, alignment and colour from the movie description. Code can
// also give it a small HTML subset (span with a class, b, u, a with href, br, p; the entities
// lt, gt, amp, quot, apos, nbsp; any other tag stays as text) styled by a StyleSheet, size it
// to its text (autoSize) and follow its links: a click on a link to "event:WORD" dispatches
// TextEvent.LINK with WORD.
class TextField : public DisplayObject {
 public:
  using KindClass = TextField;
  static constexpr DisplayKind kKind = kTextKind;

  TextField() { addKind(kTextKind); }
  explicit TextField(const TextDesc& desc) : format_(desc), text_(desc.text) { addKind(kTextKind); }

  const std::string& text() const { return text_; }
  // Plain text: drops the HTML runs.
  void setText(std::string t) {
    text_ = std::move(t);
    html_.clear();
    runs_.clear();
    fit();
  }
  const TextDesc& format() const { return format_; }
  // The width of the text as drawn, in the field's units: from the left of its leftmost line to
  // the right of its rightmost, at the size it is drawn at on the stage (smaller than its
  // format's when it is fitted to its box); HTML text by its runs. 0 without text.
  double textWidth() const;

  const std::string& htmlText() const { return html_; }
  void setHtmlText(std::string html);
  // The HTML text laid out in runs (empty for plain text).
  const std::vector<TextRun>& runs() const { return runs_; }
  bool isHtml() const { return !html_.empty(); }

  void setStyleSheet(std::shared_ptr<const StyleSheet> sheet);
  // "none" (default), "left", "center" or "right": the box follows the text's size, keeping
  // its left edge, centre or right edge.
  const std::string& autoSize() const { return autoSize_; }
  void setAutoSize(std::string mode);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  // A selectable field takes the stage's focus when pressed, so keys go to it.
  bool selectable() const { return selectable_; }
  void setSelectable(bool v);
  bool background() const { return background_; }
  void setBackground(bool v) { background_ = v; }
  const std::string& type() const { return type_; }
  void setType(std::string t) { type_ = std::move(t); }

  bool isInteractive() const override { return true; }
  // The box counts as the field's shape for bounds and hit tests.
  void visitShapes(ShapeVisitor fn) const override;

 private:
  void relayout();
  void fit();
  void listenToPointer();
  void onClick();

  TextDesc format_;
  std::string text_;
  std::string html_;
  std::vector<TextRun> runs_;
  std::shared_ptr<const StyleSheet> sheet_;
  std::string autoSize_ = "none";
  bool multiline_ = false;
  bool selectable_ = true;
  bool background_ = false;
  std::string type_ = "dynamic";
  bool listening_ = false;
};

}  // namespace rt
