// "tarvelo.ini" and "adl.dat": reading, writing and the derived values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/error.h"
#include "fixtures/killed_child.h"
#include "fixtures/year_folder.h"
#include "ledger/settings.h"
#include "core/messages.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::TempAppDir;

// The seven user texts in the order the reader fills them: the first ends up in UserCompany and
// the seventh in UserAccountNo. The first text holds a comma, so a field that is not quoted
// properly would split and shift every later field.
const std::vector<std::string> kTexts = {"株式会社ｱｵﾊﾞ, 本社", "東京都①", "03-1234-5678", "みずほ銀行",
                                         "新宿支店", "普通預金", "1234567"};

// One rate case: the raw text written as the rate field of adl.dat, and the rate and factor that
// LoadSettings must derive from it.
struct RateCase {
  const char* rateField;
  Currency rate;
  // The factor is 1 + rate/100 in Currency's fixed point, where fromInt(1) equals fromRaw(10000).
  // Rate 5 gives 10500, and rate 2.5 (raw 25000) gives 10250.
  Currency factor;
};

class TaxRateTest : public ::testing::TestWithParam<RateCase> {};

// Each case writes tarvelo.ini naming year 2003 and an adl.dat in that folder with the case's rate
// field, then loads. FileMissing stays 0 because the user file exists, even when its rate field is
// not a number.
TEST_P(TaxRateTest, FactorIsRateOverHundredPlusOne) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2003");
  fixtures::WriteUserInfoFile(app.yearDir("2003"), kTexts, GetParam().rateField);
  const Settings s = LoadSettings(app.appDir());
  EXPECT_EQ(s.TaxRate, GetParam().rate);
  EXPECT_EQ(s.TaxFactor, GetParam().factor);
  EXPECT_EQ(s.FileMissing, 0);
}

// A zero rate and a non-numeric rate both end as a zero rate with factor one, so an unusable rate
// field does not stop the year from opening.
INSTANTIATE_TEST_SUITE_P(Cases, TaxRateTest,
                         ::testing::Values(RateCase{"5", Currency::fromInt(5), Currency::fromRaw(10500)},
                                           RateCase{"8", Currency::fromInt(8), Currency::fromRaw(10800)},
                                           RateCase{"2.5", Currency::fromRaw(25000), Currency::fromRaw(10250)},
                                           RateCase{"0", Currency{}, Currency::fromInt(1)},
                                           RateCase{"abc", Currency{}, Currency::fromInt(1)}));

// DataDir is AppDir with the year folder and a slash appended, so appDir() is expected to end in a
// separator already.
TEST(Settings, DerivesFoldersAndReadsAllUserTexts) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2003");
  fixtures::WriteUserInfoFile(app.yearDir("2003"), kTexts, "5");
  const Settings s = LoadSettings(app.appDir());
  EXPECT_EQ(s.AppDir, app.appDir());
  EXPECT_EQ(s.YearFolder, "2003");
  EXPECT_EQ(s.DataDir, app.appDir() + "2003/");
  EXPECT_EQ(s.user.UserCompany, kTexts[0]);
  EXPECT_EQ(s.user.UserAccountNo, kTexts[6]);
}

// Without adl.dat the load still succeeds. It reports FileMissing 1 and keeps the defaults (zero
// rate, factor one, empty texts). The last check shows that loading does not create the year
// folder.
TEST(Settings, YearFolderWithoutUserInformationOpensWithFactorOne) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2005");
  const Settings s = LoadSettings(app.appDir());
  EXPECT_EQ(s.FileMissing, 1);
  EXPECT_EQ(s.TaxRate, Currency{});
  EXPECT_EQ(s.TaxFactor, Currency::fromInt(1));
  EXPECT_EQ(s.user.UserCompany, "");
  EXPECT_FALSE(fs::exists(app.path() / "2005"));
}

// An adl.dat with the seven quoted texts and no eighth field is a present file. The texts are
// read, and the rate stays zero with factor one.
TEST(Settings, UserInformationWithoutRateLeavesRateZero) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2003");
  std::ofstream(app.yearDir("2003") + "adl.dat", std::ios::binary) << "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\"\r\n";
  const Settings s = LoadSettings(app.appDir());
  EXPECT_EQ(s.FileMissing, 0);
  EXPECT_EQ(s.user.UserAccountNo, "g");
  EXPECT_EQ(s.TaxRate, Currency{});
  EXPECT_EQ(s.TaxFactor, Currency::fromInt(1));
}

// A damaged field of "adl.dat" is skipped: the year still opens, the field
// keeps its value and the fields after it are read.
TEST(Settings, DamagedUserInformationFieldsAreSkipped) {
  // Raw adl.dat bytes with the company, address, phone and rate expected after loading them.
  struct Case {
    std::string bytes;
    const char* company;
    const char* address;
    const char* phone;
    Currency rate;
  };
  // In the first case the address holds a byte the reader refuses, so UserAddress stays empty
  // while the phone and the rate 8 after it are still read. In the second case the file ends
  // inside an open quote, so only the company is taken and the rate stays zero.
  const Case cases[] = {
      {"\"Co\",\"Addr\xFF\",\"tel\",\"b\",\"br\",\"t\",\"n\",8\r\n", "Co", "", "tel", Currency::fromInt(8)},
      {"\"Co\",\"Addr", "Co", "", "", Currency{}},
  };
  // Each case gets its own TempAppDir, so no file from one case is seen by the next.
  for (const Case& c : cases) {
    TempAppDir app;
    fixtures::WriteSettingsFileRaw(app.path(), "2003");
    std::ofstream(app.yearDir("2003") + "adl.dat", std::ios::binary) << c.bytes;
    const Settings s = LoadSettings(app.appDir());
    EXPECT_EQ(s.FileMissing, 0);
    EXPECT_EQ(s.user.UserCompany, c.company);
    EXPECT_EQ(s.user.UserAddress, c.address);
    EXPECT_EQ(s.user.UserPhone, c.phone);
    EXPECT_EQ(s.TaxRate, c.rate);
  }
}

// Loading the sample files and writing the same values back must give the same bytes. This fixes
// the quoting, field order, number format and CRLF endings of both writers.
TEST(Settings, SampleFilesAreWrittenBackByteForByte) {
  TempAppDir app;
  fixtures::CopySamples(app.path());
  const std::string iniBefore = ReadBytes(app.path() / "tarvelo.ini");
  const std::string adlBefore = ReadBytes(app.path() / "2003" / "adl.dat");

  const Settings s = LoadSettings(app.appDir());
  // The settings file goes to AppDir and the user information to the DataDir that the load derived
  // from the year folder.
  WriteSettingsFile(s.AppDir, s.YearFolder);
  WriteUserInfo(s.DataDir, s.user);
  EXPECT_EQ(ReadBytes(app.path() / "tarvelo.ini"), iniBefore);
  EXPECT_EQ(ReadBytes(app.path() / "2003" / "adl.dat"), adlBefore);
}

// The whole settings file is the year folder name in double quotes followed by CRLF.
TEST(Settings, SettingsFileHoldsOneQuotedTextAndCrLf) {
  TempAppDir app;
  WriteSettingsFile(app.appDir(), "2003");
  EXPECT_EQ(ReadBytes(app.path() / "tarvelo.ini"), "\"2003\"\r\n");
}

// Texts with commas must come back whole, so the writer quotes each text and the reader does not
// split inside quotes. A text never set (the phone) comes back empty, and the rate 2.5 comes back
// unchanged.
TEST(Settings, UserInformationWithCommasRoundTrips) {
  TempAppDir app;
  const std::string dir = app.yearDir("2003");
  UserInfo info;
  info.UserCompany = "有限会社 山,川,商店";
  info.UserAddress = "大阪市北区1-2-3, 4階";
  info.TaxRate = Currency::fromRaw(25000);
  WriteUserInfo(dir, info);
  UserInfo back;
  ASSERT_TRUE(ReadUserInfo(dir, back));
  EXPECT_EQ(back.UserCompany, info.UserCompany);
  EXPECT_EQ(back.UserAddress, info.UserAddress);
  EXPECT_EQ(back.UserPhone, "");
  EXPECT_EQ(back.TaxRate, info.TaxRate);
}

struct UnsafeIniCase {
  const char* label;
  std::string bytes;  // whole content of tarvelo.ini, or "<none>"
};

class UnusableSettingsTest : public ::testing::TestWithParam<UnsafeIniCase> {};

// Every refusal is a FileError whose message names tarvelo.ini. The count of entries afterwards
// shows that the load created nothing: zero entries with no file, and only the file itself
// otherwise.
TEST_P(UnusableSettingsTest, IsRefusedWithAClearMessage) {
  TempAppDir app;
  if (GetParam().bytes != "<none>") std::ofstream(app.path() / "tarvelo.ini", std::ios::binary) << GetParam().bytes;
  try {
    LoadSettings(app.appDir());
    FAIL() << "accepted";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("tarvelo.ini"), std::string::npos) << e.what();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(app.path()), fs::directory_iterator()),
            GetParam().bytes == "<none>" ? 0 : 1);
}

// Refused: a missing or empty file, an empty name, names that lead outside the program folder
// (parent, parent path, absolute, backslash, drive prefix), a name whose bytes are not CP932, and
// the hidden name form used for a year under construction.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableSettingsTest,
                         ::testing::Values(UnsafeIniCase{"missing", "<none>"},
                                           UnsafeIniCase{"empty", ""},
                                           UnsafeIniCase{"emptyName", "\"\"\r\n"},
                                           UnsafeIniCase{"parent", "\"..\"\r\n"},
                                           UnsafeIniCase{"parentPath", "\"../x\"\r\n"},
                                           UnsafeIniCase{"absolute", "\"/etc\"\r\n"},
                                           UnsafeIniCase{"backslash", "\"a\\\\b\"\r\n"},
                                           UnsafeIniCase{"drive", "\"C:03\"\r\n"},
                                           UnsafeIniCase{"notCp932", "\"20\x81\x7f\"\r\n"},
                                           // a new year being built in a hidden folder is never a year
                                           UnsafeIniCase{"hiddenNewYear", "\".2004.123-0.new\"\r\n"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A directory in place of tarvelo.ini cannot be read as a file, and the load must report this as a
// FileError.
TEST(Settings, UnreadableSettingsFileIsReported) {
  TempAppDir app;
  fs::create_directory(app.path() / "tarvelo.ini");  // a folder cannot be read as a file
  EXPECT_THROW(LoadSettings(app.appDir()), FileError);
}

// --- opening a year folder after an interrupted run ----------------------------

// A run killed after it had recorded a change of "adl.dat" (rate 5 to 8) but
// before the new file was in place, with leftovers beside the program and in
// the year. The next load finishes the change before it reads the user
// information, and removes only our leftovers.
TEST(OpeningAYearFolder, FinishesAnInterruptedChangeBeforeReadingAndRemovesLeftovers) {
  // This sets up what a killed run leaves behind: the old adl.dat at rate 5 in the year, a staged
  // replacement at rate 8 under a hidden name carrying a dead process id, and a journal that maps
  // the staged name onto adl.dat.
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2003");
  const fs::path year = app.yearDir("2003");
  fixtures::WriteUserInfoFile(year, kTexts, "5");
  const std::string pid = std::to_string(fixtures::DeadProcessId());
  const std::string staged = ".adl.dat." + pid + "-0.new";
  // The staged file is first written beside the program, because the writer always names its
  // output adl.dat. It is then renamed to the staged name inside the year.
  fixtures::WriteUserInfoFile(app.path(), kTexts, "8");
  fs::rename(app.path() / "adl.dat", year / staged);
  // The journal is a header line, then one line per file giving the staged name and the target
  // separated by a tab, then an end line. AJournalThatCannotBeFinishedStopsTheOpening shows that a
  // journal cut after its header is refused.
  std::ofstream(year / ".tarvelo-change", std::ios::binary)
      << "Tarvelo file set change 1\n" << staged << "\tadl.dat\nend\n";
  // These leftovers carry the dead process id: a half-written month temp file in the year, a temp
  // settings file, and a staged new-year folder beside the program. The user's own .notes carries
  // no id and must stay.
  std::ofstream(year / (".M-5uri.DAT." + pid + "-3.tmp")) << "half";
  std::ofstream(app.path() / (".tarvelo.ini." + pid + "-1.tmp")) << "half";
  fs::create_directory(app.path() / (".2004." + pid + "-2.new"));
  std::ofstream(app.path() / (".2004." + pid + "-2.new") / "adl.dat") << "half";
  std::ofstream(year / ".notes") << "the user's own";

  const Settings s = LoadSettings(app.appDir());
  // Rate 8 shows that the journal was replayed before adl.dat was read.
  EXPECT_EQ(s.TaxRate, Currency::fromInt(8));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(year)) names.insert(entry.path().filename().string());
  // Only adl.dat and the user's own hidden file are left. The journal, the staged file and the
  // temp file are gone.
  EXPECT_EQ(names, (std::set<std::string>{"adl.dat", ".notes"}));
  names.clear();
  for (const auto& entry : fs::directory_iterator(app.path())) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"2003", "tarvelo.ini"}));
}

// A journal that stops after its header cannot be replayed. The load throws the earlier-run,
// damaged message, and the journal stays on disk.
TEST(OpeningAYearFolder, AJournalThatCannotBeFinishedStopsTheOpening) {
  TempAppDir app;
  fixtures::WriteSettingsFileRaw(app.path(), "2003");
  const fs::path year = app.yearDir("2003");
  fixtures::WriteUserInfoFile(year, kTexts, "5");
  std::ofstream(year / ".tarvelo-change", std::ios::binary) << "Tarvelo file set change 1\n";  // cut short
  try {
    LoadSettings(app.appDir());
    FAIL() << "opened";
  } catch (const FileError& e) {
    EXPECT_EQ(e.what(), UnfinishedChange(Unfinished::LeftByEarlierRun, Reason::Damaged));
  }
  EXPECT_TRUE(fs::exists(year / ".tarvelo-change"));
}

}  // namespace
}  // namespace tarvelo
