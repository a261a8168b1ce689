// Files written by another program, read field by field and written again,
// must come out byte for byte: this holds the reader, the writer, the number
// encoding and the CP932 codec to the file format together.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "core/record_reader.h"
#include "core/record_writer.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;

// Copies one record of the given shape ('T' text, 'N' number) from `in` to `out`.
void CopyRecord(RecordReader& in, RecordWriter& out, std::string_view shape) {
  for (char field : shape) field == 'T' ? out.text(in.readText()) : out.number(in.readNumber());
  out.endRecord();
}

std::string Rewritten(const std::string& bytes, const std::string& name) {
  RecordReader in(bytes, name);
  RecordWriter out;
  if (name == "adl.dat") {
    CopyRecord(in, out, "TTTTTTTN");
  } else if (name == "tarvelo.ini") {
    CopyRecord(in, out, "T");
  } else {
    while (!in.atEnd()) {
      CopyRecord(in, out, "TT");
      for (int day = 1; day <= 31; ++day) CopyRecord(in, out, "NN");
    }
  }
  EXPECT_TRUE(in.atEnd()) << name;
  return out.take();
}

TEST(RecordRoundTripTest, SampleFilesAreWrittenBackByteForByte) {
  const fs::path samples = TARVELO_SAMPLES_DIR;
  int files = 0;
  for (const fs::path& file : {samples / "tarvelo.ini", samples / "2003" / "adl.dat"}) {
    const std::string bytes = ReadWholeFile(file).value();
    EXPECT_EQ(Rewritten(bytes, file.filename().string()), bytes) << file;
    ++files;
  }
  for (const auto& entry : fs::directory_iterator(samples / "2003")) {
    if (entry.path().extension() != ".DAT") continue;
    const std::string bytes = ReadWholeFile(entry.path()).value();
    EXPECT_EQ(Rewritten(bytes, entry.path().filename().string()), bytes) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 41) << "the sample folder is incomplete";
}

}  // namespace
}  // namespace tarvelo
