/*
 * Reads each pair of texts once, and only pairs whose inks with their room overlap. For each
 * direction it maps the pixels where one text shows back into the other's field, counting those
 * inside the other's room and those inside its ink box. When both texts show within each other's
 * ink, that is a crossing. Otherwise, any pixel in a room is a run-in, named by the text that
 * reaches further.
 */
#include "tests/support/screens/TextsApart.h"

#include <cstdio>

#include "tests/support/screens/Paths.h"

namespace zt::screens {

std::vector<std::string> textsApart(const std::vector<Ink>& inks, InkPictures& pictures) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const Ink &a = inks[i], &b = inks[j];
      if (!overlap(a, b)) continue;
      // For each text over the other: its pixels within the other's ink, and within its room.
      rt::Bounds crossed, inLine[2], inRoomAt[2];
      int inInk[2] = {0, 0}, inRoom[2] = {0, 0};
      for (int k : {0, 1}) {
        const Ink &over = k ? b : a, &under = k ? a : b;
        rt::Matrix back;
        // A direction is skipped when the lower text's matrix cannot be inverted or when it shows
        // nothing on the screen, so a text covered by a plate is never read as crossed or run
        // into.
        if (!under.m.invert(back) || pictures.shown(under).empty()) continue;
        for (rt::Point at : pictures.shown(over)) {
          rt::Point p = back.apply(at);
          // The room holds the box, so every pixel counted in the ink was counted in the room too.
          if (!under.room.contains(p.x, p.y)) continue;
          ++inRoom[k];
          // Pixels are stored by their centre; taking off 0.5 gives the corner back, and the
          // message adds 1 to the far end, so a single pixel at x 10 reads 10 to 11.
          inRoomAt[k].add(at.x - 0.5, at.y - 0.5);
          if (!under.box.contains(p.x, p.y)) continue;
          ++inInk[k];
          inLine[k].add(at.x - 0.5, at.y - 0.5);
          crossed.add(at.x - 0.5, at.y - 0.5);
        }
      }
      // Both directions must reach the other's ink: for example, 5 pixels of a in b's ink and 3 of
      // b in a's are told as 8 pixels of the two.
      if (inInk[0] > 0 && inInk[1] > 0) {
        faults.push_back(a.where + " crosses \"" + b.field->text() +
                         "\": " + std::to_string(inInk[0] + inInk[1]) + " pixels of the two at " +
                         span(crossed.minX, crossed.maxX + 1) + " x " +
                         span(crossed.minY, crossed.maxY + 1));
      } else if (inRoom[0] > 0 || inRoom[1] > 0) {
        // Told by the text that comes into the other's line, else by the one nearer it.
        int k = inInk[0] != inInk[1] ? inInk[1] > inInk[0] : inRoom[1] > inRoom[0];
        // Here the ink counts cannot both be above zero, so when they differ, one of them is 0.
        // With inInk {0, 4}, k is 1 and b is the text over a; with equal ink counts, the larger
        // room count decides, and a tie goes to a.
        const Ink &over = k ? b : a, &under = k ? a : b;
        char near[48];
        std::snprintf(near, sizeof near, "within %.1f pixels of", under.roomPixels);
        bool line = inInk[k] > 0;
        const rt::Bounds& at = line ? inLine[k] : inRoomAt[k];
        // The message always opens with a's place, whichever text is named as over.
        faults.push_back(a.where + " runs into \"" + b.field->text() +
                         "\": " + std::to_string(line ? inInk[k] : inRoom[k]) + " pixels of \"" +
                         over.field->text() + "\" " + (line ? "within the line of" : near) + " \"" +
                         under.field->text() + "\" at " + span(at.minX, at.maxX + 1) + " x " +
                         span(at.minY, at.maxY + 1));
      }
    }
  return faults;
}

}  // namespace zt::screens
