/*
 * Scans each begincmap…endcmap span of the PDF bytes and overwrites each "<301C>" inside it with
 * "<FF5E>" in place. A begincmap with no later endcmap stops the scan, and bytes outside the spans
 * are not touched.
 */
#include "platform/pdf_wave_dash.h"

#include <string_view>

namespace tarvelo {

std::string WithCp932WaveDash(std::string pdf) {
  constexpr std::string_view kBegin = "begincmap";
  constexpr std::string_view kEnd = "endcmap";
  constexpr std::string_view kWaveDash = "<301C>";
  constexpr std::string_view kFullWidthTilde = "<FF5E>";
  for (std::size_t begin = pdf.find(kBegin); begin != std::string::npos; begin = pdf.find(kBegin, begin)) {
    const std::size_t end = pdf.find(kEnd, begin);
    if (end == std::string::npos) break;
    for (std::size_t at = pdf.find(kWaveDash, begin); at != std::string::npos && at < end;
         at = pdf.find(kWaveDash, at + kWaveDash.size()))
      kFullWidthTilde.copy(pdf.data() + at, kFullWidthTilde.size());  // same length: nothing moves
    begin = end + kEnd.size();
  }
  return pdf;
}

}  // namespace tarvelo
