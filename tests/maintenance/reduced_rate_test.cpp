// The reduced rate on the maintenance tab: an item's rate class chosen in the
// item editor and registered with its files, kept through a rename, and the
// reduced rate by month saved from the panel beside it.
#include <gtest/gtest.h>

#include <QListWidget>
#include <fstream>

#include "core/file_io.h"
#include "core/tax_messages.h"
#include "fixtures/year_folder.h"
#include "ledger/tax_rates.h"
#include "tab_harness.h"

namespace fs = std::filesystem;

namespace tarvelo::testing {
namespace {

using fixtures::Row;

// The rate file's first line: a quoted label, then thirteen rates, one for each month file 0 to
// 12; the test at the panel shows that picking April changes the last nine of them.
const std::string kDefaultRates = "\"軽減\",8,8,8,8,8,8,8,8,8,8,8,8,8\r\n";

// Compared as raw bytes, so expectations are written through fixtures::Sjis rather than as decoded
// text.
std::string ZeiritsuBytes(const TabHarness& t) { return fixtures::ReadBytes(t.dataDir() / "zeiritsu.dat"); }

void WriteZeiritsu(const TabHarness& t, const std::string& utf8) {
  // Binary mode keeps the given \r\n line ends unchanged.
  std::ofstream(t.dataDir() / "zeiritsu.dat", std::ios::binary) << fixtures::Sjis(utf8);
}

// Two cash sales items of a café; the takeaway counter is reduced.
void WriteCafe(TabHarness& t) {
  fixtures::WriteKind(t.dataDir(), "uri", {{"店内飲食", "外現**", {{3, "1000"}}}, {"持ち帰り", "外現**", {{3, "1000"}}}});
  // The rate line names the kind in upper case, although WriteKind was given "uri".
  WriteZeiritsu(t, kDefaultRates + "\"URI\",\"持ち帰り\"\r\n");
  // Must come after both writes, since loading reads the rate file into state.settings.reduced.
  t.loadSettings();
}

TEST(RateClass, TakesAChoiceOnlyForAnItemWithARate) {
  TabHarness t;
  t.click("Option6(0)");
  t.click("ComTuika");
  // Before a tax choice is made, neither rate class can be picked.
  for (const char* name : {"RateClass(0)", "RateClass(1)"}) EXPECT_FALSE(t.enabled(name)) << name;
  t.click("Option7(0)");
  EXPECT_TRUE(t.enabled("RateClass(1)"));
  EXPECT_TRUE(t.checked("RateClass(0)"));  // a new item starts standard
  // The third tax choice carries no rate, so the reduced class closes again.
  t.click("Option7(2)");
  EXPECT_FALSE(t.enabled("RateClass(1)"));
  t.click("Option7(1)");
  EXPECT_TRUE(t.enabled("RateClass(1)"));
}

TEST(RateClass, AReducedItemIsRegisteredWithItsFiles) {
  TabHarness t;
  t.click("Option6(0)");
  t.click("ComTuika");
  t.type("Text10", U("持ち帰り"));
  t.click("Option7(1)");
  t.click("RateClass(1)");
  t.click("Option8(1)");
  t.click("ComTouroku");

  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  // With no rate file yet, registering starts from the default line and then adds the item.
  EXPECT_EQ(ZeiritsuBytes(t), fixtures::Sjis(kDefaultRates + "\"URI\",\"持ち帰り\"\r\n"));
  EXPECT_TRUE(t.state.settings.reduced.isReduced({"URI", "持ち帰り"}));
  // The list marks it.
  EXPECT_NE(t.find<QListWidget>("List3")->item(0)->background(), QBrush());
}

TEST(RateClass, AStandardItemWritesNoRateFile) {
  TabHarness t;
  t.click("Option6(2)");
  t.click("ComTuika");
  t.type("Text10", U("電気代"));
  t.click("Option7(0)");
  t.click("Option8(1)");
  t.click("ComTouroku");
  EXPECT_TRUE(fs::exists(t.dataDir() / "M-1kei.DAT"));
  // Month files are written, but the rate file is created only when an item is reduced.
  EXPECT_FALSE(fs::exists(t.dataDir() / "zeiritsu.dat"));
}

TEST(RateClass, ShownForTheItemClickedAndKeptThroughARename) {
  TabHarness t;
  WriteCafe(t);
  t.click("Option6(0)");
  t.clickLine("List3", 0);
  EXPECT_TRUE(t.checked("RateClass(0)"));
  // Shown only, not editable, until 修正 is pressed.
  EXPECT_FALSE(t.enabled("RateClass(0)"));  // only while the item is changed
  t.clickLine("List3", 1);
  EXPECT_TRUE(t.checked("RateClass(1)"));

  t.click("Comshusei");
  EXPECT_TRUE(t.enabled("RateClass(1)"));
  t.type("Text10", U("テイクアウト"));
  // The reduced class picked up from the clicked item stays set, so the rename carries it.
  t.click("Option7(0)");
  t.click("Option8(1)");
  t.click("ComTouroku");

  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  // The old name's line is replaced, not kept beside the new one.
  EXPECT_EQ(ZeiritsuBytes(t), fixtures::Sjis(kDefaultRates + "\"URI\",\"テイクアウト\"\r\n"));
  EXPECT_TRUE(t.state.settings.reduced.isReduced({"URI", "テイクアウト"}));
  EXPECT_FALSE(t.state.settings.reduced.isReduced({"URI", "持ち帰り"}));
}

TEST(RateClass, AnItemMadeTaxFreeLeavesTheReducedItems) {
  TabHarness t;
  WriteCafe(t);
  t.click("Option6(0)");
  t.clickLine("List3", 1);
  t.click("Comshusei");
  t.click("Option7(2)");
  t.click("Option8(1)");
  t.click("ComTouroku");
  // Dropping the only reduced item leaves the rate line in place instead of removing the file.
  EXPECT_EQ(ZeiritsuBytes(t), fixtures::Sjis(kDefaultRates));
}

// The rate file is part of the registration's one change: when a write fails
// part-way, neither the month files nor the rate file change.
TEST(RateClass, AFailedRegistrationChangesNeitherTheFilesNorTheRates) {
  TabHarness t;
  WriteCafe(t);
  // A byte snapshot of every file, taken before anything is changed.
  const auto before = fixtures::FolderBytes(t.dataDir());
  t.click("Option6(0)");
  t.clickLine("List3", 0);
  t.click("Comshusei");
  t.click("RateClass(1)");
  // The rate file is staged after the thirteen month files.
  SetWriteFaultForTesting([](const fs::path& path) {
    // Only the rate file fails, so the month files are already staged when the fault comes.
    if (path.filename().string().find("zeiritsu") != std::string::npos)
      throw std::runtime_error("ディスクの空き容量が足りません");
  });
  t.click("ComTouroku");
  SetWriteFaultForTesting(nullptr);

  ASSERT_EQ(t.messages().size(), 1);
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(t.dataDir()), before), std::vector<std::string>{});
  // The in-memory settings are also left unchanged after the failure.
  EXPECT_FALSE(t.state.settings.reduced.isReduced({"URI", "店内飲食"}));
}

TEST(ReducedRatePanel, SavesARateFromTheChosenMonthOn) {
  TabHarness t;
  t.loadSettings();
  EXPECT_EQ(t.text("ReducedRates"), U("軽減税率 1～12月 8%"));
  EXPECT_EQ(t.text("ReducedRate"), U("8"));
  t.pick("ReducedFrom", U("4月"));
  // A full-width digit is read as 1.
  t.type("ReducedRate", U("１"));
  t.click("ReducedSave");

  EXPECT_TRUE(t.messages().isEmpty()) << t.messages().join("\n").toStdString();
  EXPECT_EQ(ZeiritsuBytes(t), fixtures::Sjis("\"軽減\",8,8,8,8,1,1,1,1,1,1,1,1,1\r\n"));
  // Months that share a rate are grouped: 1–3 at 8%, then 4–12 at 1%.
  EXPECT_EQ(t.text("ReducedRates"), U("軽減税率 1～3月 8%・4～12月 1%"));
  EXPECT_EQ(t.state.Rates().reducedRate(4), Currency::fromInt(1));
  t.pick("ReducedFrom", U("2月"));
  // Picking a month reloads the box from that month's stored rate.
  EXPECT_EQ(t.text("ReducedRate"), U("8"));  // the box shows the chosen month's rate
}

TEST(ReducedRatePanel, ARateThatIsNoRateIsRefusedAndNothingWritten) {
  TabHarness t;
  t.loadSettings();
  // Text, 101, three decimal places and empty input are each refused, each with its own message.
  for (const char* typed : {"abc", "101", "6.125", ""}) {
    t.type("ReducedRate", U(typed));
    t.click("ReducedSave");
  }
  EXPECT_EQ(t.messages(), (QStringList{U(ReducedRateRefused("abc")), U(ReducedRateRefused("101")),
                                       U(ReducedRateRefused("6.125")), U(ReducedRateRefused(""))}));
  // No refused entry creates the file.
  EXPECT_FALSE(fs::exists(t.dataDir() / "zeiritsu.dat"));
}

TEST(ReducedRatePanel, ADamagedFileIsToldOnceAndLeftAsItIs) {
  TabHarness t;
  fs::create_directories(t.dataDir());
  // Only one rate instead of thirteen, so the file reads as damaged.
  WriteZeiritsu(t, "\"軽減\",8\r\n");
  t.loadSettings();
  EXPECT_EQ(t.messages(), QStringList{U(YearSettingsDamaged(YearSettingsFile::ReducedRates))});
  // The panel falls back to 8% for every month while the file itself stays byte for byte as it
  // was.
  EXPECT_EQ(t.text("ReducedRates"), U("軽減税率 1～12月 8%"));
  EXPECT_EQ(ZeiritsuBytes(t), fixtures::Sjis("\"軽減\",8\r\n"));
}

}  // namespace
}  // namespace tarvelo::testing
