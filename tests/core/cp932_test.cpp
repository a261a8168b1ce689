/*
 * Checks the CP932 codec in both directions. A table of byte and UTF-8 pairs must decode and
 * encode back unchanged. Some alternate Unicode forms encode only one way, to the bytes of their
 * counterparts. Text with a character outside CP932 is refused with an EncodingError that names
 * the character. Invalid bytes are refused too: TryDecodeCp932 reports their offset, and
 * DecodeCp932 throws with the general UnreadableText message.
 */
#include "core/cp932.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

// The name becomes the suffix of the test's name through the lambda at the end of the
// instantiation, so it holds only letters.
struct CodecCase {
  const char* name;
  std::string bytes;
  std::string utf8;
};

class Cp932RoundTripTest : public ::testing::TestWithParam<CodecCase> {};

// Checking both directions shows each pair maps one to one, which the JIS forms further down do
// not.
TEST_P(Cp932RoundTripTest, DecodesAndEncodesBack) {
  EXPECT_EQ(DecodeCp932(GetParam().bytes), GetParam().utf8);
  EXPECT_EQ(EncodeCp932(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp932RoundTripTest,
    ::testing::Values(
        // 0x5C and 0x7E are the ASCII characters in Microsoft's table, not yen
        // and overline; once alone and once beside a double-byte character.
        CodecCase{"Backslash", "\x5C", "\\"}, CodecCase{"Tilde", "\x7E", "~"},
        CodecCase{"BackslashTildeAmongKana", "\x82\xA0\x5C\x7E", "あ\\~"},
        CodecCase{"WaveDash", "\x81\x60", "～"},  // U+FF5E
        CodecCase{"HalfWidthKatakana", "\xB1\xB5\xCA\xDE", "ｱｵﾊﾞ"},
        CodecCase{"NecCircledOne", "\x87\x40", "①"},
        CodecCase{"FullWidthNotSign", "\x81\xCA", "￢"},
        CodecCase{"NameWithComma", "\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0\xB1\xB5\xCA\xDE, \x96\x7B\x8E\xD0",
                  "株式会社ｱｵﾊﾞ, 本社"},
        CodecCase{"Attribute", "\x8A\x4F\x8A\x7C\x32\x30\x93\xFA", "外掛20日"},
        CodecCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// These encode to bytes whose decoded form is another character: 0x81 0x60 decodes to U+FF5E in
// the WaveDash case and 0x81 0xCA to U+FFE2 in FullWidthNotSign, so text typed this way comes back
// as the counterpart and does not round-trip.
TEST(Cp932Test, JisFormsTypedByInputMethodsAreStoredAsTheirCp932Counterparts) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"\u301C", "\x81\x60"}, {"\u2212", "\x81\x7C"}, {"\u2016", "\x81\x61"},
      {"\u00A2", "\x81\x91"}, {"\u00A3", "\x81\x92"}, {"\u00AC", "\x81\xCA"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(IsCp932Encodable(c.utf8)) << c.utf8;
    // The digits on either side check that the characters around the replaced one pass through
    // unchanged.
    EXPECT_EQ(EncodeCp932(std::string("10") + c.utf8 + "20"), std::string("10") + c.bytes + "20") << c.utf8;
  }
}

TEST(Cp932Test, RefusesTextWithACharacterOutsideCp932AndNamesIt) {
  EXPECT_FALSE(IsCp932Encodable("寿司🍣"));
  try {
    EncodeCp932("寿司🍣");
    FAIL() << "no error";
  } catch (const EncodingError& e) {
    // The message quotes the whole text in 「」 and names the single offending character, both
    // through UnstorableText.
    const std::string message = e.what();
    EXPECT_NE(message.find("「寿司🍣」"), std::string::npos) << message;
    EXPECT_EQ(message, UnstorableText("寿司🍣", Unstorable::Character, "🍣"));
  }
  EXPECT_FALSE(IsCp932Encodable("\xE3\x81"));  // cut in the middle of a UTF-8 character
  // A lone 0xFF is not valid UTF-8, so encoding throws rather than writing anything.
  EXPECT_THROW(EncodeCp932("\xFF"), EncodingError);
}

TEST(Cp932Test, RefusesBytesThatAreNotCp932AtTheirOffset) {
  const struct {
    std::string bytes;
    std::size_t offset;
    const char* byteText;
  } cases[] = {
      {"AB\xA0Z", 2, "0xA0"},         // unassigned single byte
      {"AB\x81\x20Z", 2, "0x81"},     // lead byte with a trail byte out of range
      {"\x82\xA0\x85\x40", 2, "0x85"},  // unassigned double byte
      {"\x82\xA0\x81", 2, "0x81"},    // lead byte at the end
      {"\xFD", 0, "0xFD"},
  };
  for (const auto& c : cases) {
    std::string out;
    // Starting at 99 shows that TryDecodeCp932 really wrote the offset, since no case expects 99.
    std::size_t offset = 99;
    EXPECT_FALSE(TryDecodeCp932(c.bytes, out, offset));
    // The offset points at the first byte of the bad character, the lead byte when its trail byte
    // is wrong, and it comes after any valid double-byte character before it, as in the third
    // case.
    EXPECT_EQ(offset, c.offset) << c.byteText;
    try {
      DecodeCp932(c.bytes);
      ADD_FAILURE() << "no error for " << c.byteText;
    } catch (const EncodingError& e) {
      // UnreadableText takes no argument, so the thrown message carries no offset; only
      // TryDecodeCp932 gives it.
      EXPECT_EQ(e.what(), UnreadableText()) << c.byteText;
    }
  }
}

}  // namespace
}  // namespace tarvelo
