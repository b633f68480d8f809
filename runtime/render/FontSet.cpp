/*
 * Looks up font files by name under a list of folders and opens them with SDL_ttf, through three
 * caches. found_ maps each file name to its path and is built by one recursive scan on the first
 * lookup. sources_ maps a face and weight to the chosen path and collection index, and keeps
 * failed lookups too, so each is warned about once. open_ maps a face, weight and pixel size to
 * the opened font. font() calls source(), which calls find(); a face whose file is missing or will
 * not open falls back to the Latin font of the same weight and size.
 */
#include "runtime/render/FontSet.h"

#include <SDL2/SDL_ttf.h>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

struct FaceFile {
  const char* regular;
  const char* bold;
  long index;  // face in a collection
  const char* script;
};

// Japanese, Korean and Chinese read the same collection files and differ only in the face index
// inside them; the script tag is later set on each opened font.
FaceFile faceFile(Face face) {
  switch (face) {
    case Face::latin:
      return {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0, "Latn"};
    case Face::arabic:
      return {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0, "Arab"};
    case Face::japanese:
      return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0, "Hani"};
    case Face::korean:
      return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1, "Hang"};
    case Face::chinese:
      return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2, "Hani"};
  }
  return {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0, "Latn"};
}

const char* faceName(Face face) {
  switch (face) {
    case Face::latin:
      return "Latin";
    case Face::arabic:
      return "Arabic";
    case Face::japanese:
      return "Japanese";
    case Face::korean:
      return "Korean";
    case Face::chinese:
      return "Chinese";
  }
  return "?";
}

}  // namespace

FontSet::FontSet(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

FontSet& FontSet::shared() {
  // Never destroyed: renderers may be torn down during exit in any order.
  static FontSet* fonts = [] {
    // The lambda runs once, on the first call. A failed start of the font library is only logged,
    // and the set is still made.
    if (TTF_Init() != 0 && Runtime::exists())
      warnLog(std::string("cannot start the font renderer: ") + TTF_GetError());
    return new FontSet();
  }();
  return *fonts;
}

FontSet::~FontSet() {
  // Only owned_ is closed, because open_ may hold the same Latin pointer under several keys, and
  // closing from it would close one font more than once.
  for (TTF_Font* f : owned_) TTF_CloseFont(f);
}

std::filesystem::path FontSet::find(const std::string& fileName) {
  // The folders are walked only once. An unreadable folder, or an error partway through, ends that
  // folder's walk without failing, and with duplicate file names emplace keeps the first one
  // found.
  if (!scanned_) {
    scanned_ = true;
    for (const auto& folder : folders_) {
      std::error_code ec;
      std::filesystem::recursive_directory_iterator it(folder, ec), end;
      for (; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) found_.emplace(it->path().filename().string(), it->path());
    }
  }
  auto it = found_.find(fileName);
  return it == found_.end() ? std::filesystem::path() : it->second;
}

const FontSet::Source* FontSet::source(Face face, bool bold) {
  auto key = std::make_pair(face, bold);
  // A cached empty path means the search already failed and was logged, so null is answered
  // without searching or warning again.
  if (auto it = sources_.find(key); it != sources_.end())
    return it->second.file.empty() ? nullptr : &it->second;
  FaceFile ff = faceFile(face);
  Source s{find(bold ? ff.bold : ff.regular), ff.index};
  if (s.file.empty() && bold) s.file = find(ff.regular);  // plain weight rather than nothing
  if (s.file.empty() && Runtime::exists())
    warnLog(std::string("no font file for ") + faceName(face) + " texts (" + ff.regular +
            " is not under the font folders)");
  // The entry is stored whether or not a file was found, and the pointer stays valid because
  // std::map nodes do not move on later inserts.
  return &(sources_[key] = s);
}

TTF_Font* FontSet::font(Face face, bool bold, int pixelSize) {
  auto key = std::make_tuple(face, bold, pixelSize);
  // A key already tried answers what was stored then, null included, so a failed open is never
  // retried.
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* f = nullptr;
  const Source* s = source(face, bold);
  if (s && !s->file.empty()) {
    f = TTF_OpenFontIndex(s->file.c_str(), pixelSize, s->index);
    if (!f && Runtime::exists())
      warnLog("cannot open the font " + s->file.string() + ": " + TTF_GetError());
  }
  if (f) {
    owned_.push_back(f);
    TTF_SetFontScriptName(f, faceFile(face).script);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  } else if (face != Face::latin) {
    f = font(Face::latin, bold, pixelSize);
  }
  open_[key] = f;
  return f;
}

}  // namespace rt
