/*
 * Checks the number encoding and the RecordWriter output against the file format: texts quoted and
 * turned into CP932 bytes, fields joined by commas, records ended by CR LF, and texts the format
 * cannot hold refused before any of their bytes reach the buffer.
 */
#include "core/record_writer.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/error.h"

namespace tarvelo {
namespace {

// Raw values carry four decimal places, so 1050'0000 gives "1050" and 1 gives "0.0001"; trailing
// zeros are dropped, and even the int64 limits come out as plain decimals.
TEST(EncodeNumberTest, WritesPlainDecimalWithoutTrailingZeros) {
  const struct {
    std::int64_t raw;
    const char* text;
  } cases[] = {
      {1050'0000, "1050"},
      {100'0000, "100"},
      {1051'0500, "1051.05"},
      {-300'0000, "-300"},
      {0, "0"},
      {5000, "0.5"},
      {-5000, "-0.5"},
      {1, "0.0001"},
      {1'1000, "1.1"},
      {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeNumber(Currency::fromRaw(c.raw)), c.text) << c.raw;
}

TEST(RecordWriterTest, WritesQuotedCp932TextsCommasAndCrLf) {
  RecordWriter out;
  out.text("株式会社ｱｵﾊﾞ, 本社");
  out.text("外掛20日");
  out.endRecord();
  out.number(Currency::fromRaw(1050'0000));
  out.number(Currency::fromRaw(1051'0500));
  out.endRecord();
  out.emptyText();
  out.emptyText();
  out.endRecord();
  EXPECT_EQ(out.take(),
            "\"\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0\xB1\xB5\xCA\xDE, \x96\x7B\x8E\xD0\",\"\x8A\x4F\x8A\x7C"
            "20\x93\xFA\"\r\n"
            "1050,1051.05\r\n"
            "\"\",\"\"\r\n");
}

TEST(RecordWriterTest, RefusesTextsTheFormatCannotHoldAndWritesNothingOfThem) {
  const struct {
    const char* text;
    const char* named;  // a part of the message
  } cases[] = {
      {"12\"型テレビ", "「12\"型テレビ」"},
      {"寿司🍣", "「寿司🍣」"},
      {"一行目\r\n二行目", "改行"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(CheckStorableText(c.text), EncodingError) << c.text;
    RecordWriter out;
    out.text("前");
    // Snapshot of the buffer after the accepted text; a refused text must leave it unchanged.
    const std::string before = out.bytes();
    try {
      out.text(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EncodingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(out.bytes(), before) << c.text;
  }
  // Characters CP932 does hold, a comma among them, must pass the check.
  EXPECT_NO_THROW(CheckStorableText("①番館〜カフェ, 2号"));
}

}  // namespace
}  // namespace tarvelo
