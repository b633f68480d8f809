#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace rt {

// The typefaces texts are drawn with; together they cover the game's eleven languages.
enum class Face {
  latin,  // Latin, Cyrillic, Vietnamese (and the fallback)
  arabic,
  japanese,  // CJK faces: one collection, the variant of each language
  korean,
  chinese,
};

// Finds the Debian font files under the font folders (default /usr/share/fonts) and opens them
// at pixel sizes on demand, kept open. A missing file is logged once; its texts use the Latin
// face, and without that nothing is drawn. Needs TTF_Init.
class FontSet {
 public:
  explicit FontSet(std::vector<std::filesystem::path> folders = {"/usr/share/fonts",
                                                                 "/usr/local/share/fonts"});
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The process's font set, shared by every renderer: the folders are scanned and each font
  // opened once per run. Keeps the font renderer initialised for the rest of the run.
  static FontSet& shared();

  // The font for a face at a pixel size, or null when no file serves it.
  TTF_Font* font(Face face, bool bold, int pixelSize);

 private:
  struct Source {
    std::filesystem::path file;
    long index = 0;
  };
  const Source* source(Face face, bool bold);
  std::filesystem::path find(const std::string& fileName);

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::filesystem::path> found_;
  bool scanned_ = false;
  std::map<std::pair<Face, bool>, Source> sources_;
  std::map<std::tuple<Face, bool, int>, TTF_Font*> open_;  // may share the Latin font
  std::vector<TTF_Font*> owned_;
};

}  // namespace rt
