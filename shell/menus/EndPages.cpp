/*
 * Sets up the end page's text clips and its back box. Each constructor binds its named children
 * and registers zero-based frame scripts. Frame 2 writes the captions through fill while the clip
 * is still hidden, and frame 3 shows it and stops. EndPage_Back's prog does nothing until the box
 * shows, then sends the menu to frame 2 when mc0 is clicked.
 */
#include "shell/menus/EndPages.h"

#include "shell/MainTimeline.h"
#include "shell/menus/Box.h"

namespace shell {

namespace {

// Writes text n of the current language into a label, with a style when one is given.
void fill(const rt::MovieClip& page, MainTimeline& main, const std::shared_ptr<LabelClip>& label,
          const char* name, double n, double textSize = rt::NaN) {
  // A missing label ends the script; a NaN textSize means no style was given.
  box::caption(need(label, page, name).vars(), main.text(n), textSize);
}

template <class Page>
void registerPageScripts(Page& page) {
  // Index 0 is the clip's frame 1, so frame2 runs on frame 2.
  page.addFrameScript(0, &Page::frame1);
  page.addFrameScript(1, &Page::frame2);
  page.addFrameScript(2, &Page::frame3);
}

}  // namespace

Symbol139_401::Symbol139_401() {
  bindChild("title_1", title_1);
  registerPageScripts(*this);
}

void Symbol139_401::frame1() {
  setVisible(false);
}

void Symbol139_401::frame2() {
  fill(*this, *hub(*this), title_1, "title_1", 78);
}

void Symbol139_401::frame3() {
  setVisible(true);
  stop();
}

Symbol139copy_402::Symbol139copy_402() {
  bindChild("title_1", title_1);
  bindChild("title_2", title_2);
  bindChild("title_3", title_3);
  bindChild("title_4", title_4);
  bindChild("title_5", title_5);
  bindChild("title_6", title_6);
  bindChild("title_7", title_7);
  registerPageScripts(*this);
}

void Symbol139copy_402::frame1() {
  setVisible(false);
}

void Symbol139copy_402::frame2() {
  auto main = hub(*this);
  fill(*this, *main, title_1, "title_1", 79);
  // Roles take style 9, and their players take style 5 below.
  fill(*this, *main, title_2, "title_2", 81, 9);
  fill(*this, *main, title_3, "title_3", 82, 9);
  fill(*this, *main, title_4, "title_4", 83, 9);
  fill(*this, *main, title_5, "title_5", 84, 5);
  fill(*this, *main, title_6, "title_6", 85, 5);
  fill(*this, *main, title_7, "title_7", 86, 5);
}

void Symbol139copy_402::frame3() {
  setVisible(true);
  stop();
}

Symbol139copy2_403::Symbol139copy2_403() {
  bindChild("title_1", title_1);
  bindChild("boxx", boxx);
  registerPageScripts(*this);
}

void Symbol139copy2_403::frame1() {
  setVisible(false);
}

void Symbol139copy2_403::frame2() {
  fill(*this, *hub(*this), title_1, "title_1", 80, 7);
}

void Symbol139copy2_403::frame3() {
  setVisible(true);
  stop();
}

EndPage_Back::EndPage_Back() {
  bindChild("mc0", mc0);
  addFrameScript(0, &EndPage_Back::frame1);
  addFrameScript(1, &EndPage_Back::frame2);
}

void EndPage_Back::frame1() {
  box::hide(*this);
}

void EndPage_Back::frame2() {
  // need throws rt::ScriptAbort when mc0 is not bound.
  need(mc0, *this, "mc0").vars().iconn = 7;
  box::open(*this);
}

void EndPage_Back::prog() {
  // Does nothing until the box has opened.
  if (!box::shown(*this)) return;
  auto menu = box::menuOf(*this);
  if (box::clicked(mc0, *this, "mc0")) menu->gotoAndStop(2);
}

}  // namespace shell
