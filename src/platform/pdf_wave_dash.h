#pragma once
// Every text Tarvelo prints comes from CP932, whose wave dash "～" is U+FF5E.
// The Japanese fonts draw U+FF5E and U+301C with one shared glyph, and the PDF
// writer maps a shared glyph back to the lower code point, so a reader taking
// the text out of the PDF (a search, a copy, pdftotext) would find "〜" where
// the page says "～". This mends the PDF's character maps in place.
#include <string>

namespace tarvelo {

// `pdf` with U+301C read as U+FF5E in its ToUnicode character maps. The maps
// are plain text streams and the two codes are the same length, so no offset
// in the file moves. Bytes outside the maps are left as they are.
std::string WithCp932WaveDash(std::string pdf);

}  // namespace tarvelo
