// The backup copy of a year folder's ".DAT" files, without widgets.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/messages.h"
#include "fixtures/ordinary_account.h"
#include "fixtures/year_folder.h"
#include "ledger/invoice_index.h"
#include "maintenance/backup_copy.h"

namespace fs = std::filesystem;

namespace tarvelo {
namespace {

// The sample year 2004 (upper-case kind codes) plus a few files in other
// letter cases and files that must stay behind.
fs::path SourceYear(const fixtures::TempAppDir& app) {
  fixtures::CopySamples(app.path() / "samples");
  const fs::path source = app.path() / "samples" / "2004";
  fs::rename(source / "M-5URI.DAT", source / "m-5uri.dat");
  fs::rename(source / "adl.dat", source / "ADL.Dat");
  fs::copy_file(app.path() / "samples" / "tarvelo.ini", source / "tarvelo.ini");
  fixtures::WriteMonthFile(source, "M-1URI.DAT.bak", {});  // ends in something else
  fs::create_directories(source / "sub.DAT");              // a folder, not a file
  return source;
}

std::map<std::string, std::string> DatFilesOf(const fs::path& dir) {
  auto files = fixtures::FolderBytes(dir);
  files.erase("tarvelo.ini");
  files.erase("M-1URI.DAT.bak");
  return files;
}

TEST(BackupCopy, CopiesEveryDatFileWhateverItsCaseAndNothingElse) {
  fixtures::TempAppDir app;
  const fs::path source = SourceYear(app);
  const fs::path target = app.path() / "usb";
  fs::create_directories(target);

  const BackupResult result = CopyDatFiles(source, target);
  EXPECT_TRUE(result.complete()) << BackupFailureMessage(result);
  EXPECT_EQ(result.copied.size(), 40u);
  EXPECT_EQ(fixtures::DifferingFiles(fixtures::FolderBytes(target), DatFilesOf(source)), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(target / "sub.DAT"));
}

// Each copy carries its source's modification time, so a backup shows when
// the data last changed rather than when it was copied.
TEST(BackupCopy, CopiesKeepTheModificationTimes) {
  fixtures::TempAppDir app;
  const fs::path source = SourceYear(app);
  const fs::path target = app.path() / "usb";
  fs::create_directories(target);
  const auto day = std::chrono::hours(24);
  const fs::file_time_type march = fs::last_write_time(source / "ADL.Dat") - 400 * day;
  fs::last_write_time(source / "ADL.Dat", march);
  fs::last_write_time(source / "M-12KEI.DAT", march + day);

  ASSERT_TRUE(CopyDatFiles(source, target).complete());
  EXPECT_EQ(fs::last_write_time(target / "ADL.Dat"), march);
  EXPECT_EQ(fs::last_write_time(target / "M-12KEI.DAT"), march + day);
}

// A second copy replaces the first, also a file that the destination holds
// under another letter case (no second file beside it).
TEST(BackupCopy, ASecondCopyReplacesTheFirst) {
  fixtures::TempAppDir app;
  const fs::path source = SourceYear(app);
  const fs::path target = app.path() / "usb";
  fs::create_directories(target);
  ASSERT_TRUE(CopyDatFiles(source, target).complete());
  fs::rename(target / "M-7KEI.DAT", target / "m-7kei.DAT");

  fixtures::WriteMonthFile(source, "M-7KEI.DAT", {{"家賃", "無現**", {{1, "90000"}}}});
  fixtures::WriteMonthFile(source, "M-3URI.DAT", {{"山田商店", "外掛20日", {{2, "1234"}}}});
  ASSERT_TRUE(CopyDatFiles(source, target).complete());

  const auto copied = fixtures::FolderBytes(target);
  EXPECT_EQ(copied.size(), 40u);
  EXPECT_EQ(copied.at("m-7kei.DAT"), fixtures::ReadBytes(source / "M-7KEI.DAT"));
  EXPECT_EQ(copied.at("M-3URI.DAT"), fixtures::ReadBytes(source / "M-3URI.DAT"));
}

TEST(BackupCopy, NothingToCopyOrNowhereToCopyToIsSaidAndCopiesNothing) {
  fixtures::TempAppDir app;
  const fs::path empty = app.path() / "empty";
  fs::create_directories(empty);
  fixtures::WriteSettingsFileRaw(empty, "2003");
  const fs::path target = app.path() / "usb";
  fs::create_directories(target);
  const fs::path year = app.yearDir("2003");
  fixtures::WriteUserInfoFile(year, {"a", "b", "c", "d", "e", "f", "g"}, "5");

  const struct {
    fs::path source, target;
    std::string said;
  } cases[] = {
      {empty, target, BackupNothingToCopy("empty")},
      {year, app.path() / "gone", BackupFolderMissing(BackupSide::Destination, "gone")},
      {year, year, BackupSameFolder()},
  };
  for (const auto& c : cases) {
    const BackupResult result = CopyDatFiles(c.source, c.target);
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(BackupFailureMessage(result), c.said);
  }
  EXPECT_TRUE(fixtures::FolderBytes(target).empty());
}

// The destination fills up after three files: the message names what was
// copied and what was not, and the complete flag stays false.
TEST(BackupCopy, ACopyThatFailsPartWaySaysWhatWasAndWasNotCopied) {
  fixtures::TempAppDir app;
  const fs::path source = app.yearDir("2003");
  for (const char* name : {"M-0uri.DAT", "M-1uri.DAT", "M-2uri.DAT", "M-3uri.DAT", "M-4uri.DAT"})
    fixtures::WriteMonthFile(source, name, {{"山田商店", "外掛20日"}});
  const fs::path target = app.path() / "usb";
  fs::create_directories(target);

  int writes = 0;
  SetWriteFaultForTesting([&writes](const fs::path&) {
    if (++writes > 3) throw std::runtime_error("ディスクの空き容量が足りません");
  });
  const BackupResult result = CopyDatFiles(source, target);
  SetWriteFaultForTesting(nullptr);

  EXPECT_FALSE(result.complete());
  EXPECT_EQ(result.copied, (std::vector<std::string>{"M-0uri.DAT", "M-1uri.DAT", "M-2uri.DAT"}));
  EXPECT_EQ(result.notCopied, (std::vector<std::string>{"M-3uri.DAT", "M-4uri.DAT"}));
  EXPECT_EQ(BackupFailureMessage(result),
            BackupIncomplete(result.copied, result.notCopied,
                             FileMessage(target / "M-3uri.DAT", Situation::CannotSave, ENOSPC)));
  EXPECT_EQ(fixtures::FolderBytes(target).size(), 3u);
}

// An index line of the copy `file` issued at `time`, ended by CR LF, in CP932.
std::string IndexLine(const std::string& time, const std::string& file) {
  return fixtures::Sjis("\"" + time + "\",\"6月\",\"青葉商店\",\"2018/05/16\",\"2018/06/15\",\"1000\",\"100\",\"1100\",\"\",\"" +
                        file + "\"\r\n");
}
const std::string kLineA = IndexLine("2018/06/20 10:00:00", "a.pdf");
const std::string kLineB = IndexLine("2018/06/21 10:00:00", "b.pdf");
const std::string kLineC = IndexLine("2018/06/22 10:00:00", "c.pdf");

// The invoice registration is one of the ".dat" files; of the kept invoice
// copies each one missing at the destination is added, one there is never
// replaced, and the index there gains the lines it lacks.
TEST(BackupCopy, TheInvoiceFilesFollowAndAKeptCopyIsNeverReplaced) {
  fixtures::TempAppDir app;
  const fs::path source = app.yearDir("2018");
  const fs::path target = app.path() / "usb";
  fs::create_directories(source / "請求書控");
  fs::create_directories(target / "請求書控");
  WriteWholeFile(source / "invoice.dat", "\"T7000012050002\",\"x\"\r\n");
  WriteWholeFile(source / "請求書控" / "a.pdf", "new a");
  WriteWholeFile(source / "請求書控" / "b.pdf", "b");
  WriteWholeFile(source / "請求書控" / "一覧.csv", InvoiceIndexHeader() + kLineA + kLineB);
  WriteWholeFile(target / "請求書控" / "a.pdf", "kept a");
  WriteWholeFile(target / "請求書控" / "一覧.csv", InvoiceIndexHeader() + kLineA);

  const BackupResult result = CopyDatFiles(source, target);
  EXPECT_TRUE(result.complete()) << BackupFailureMessage(result);
  EXPECT_EQ(result.copied, (std::vector<std::string>{"invoice.dat", "請求書控/b.pdf", "請求書控/一覧.csv"}));
  EXPECT_EQ(fixtures::ReadBytes(target / "invoice.dat"), "\"T7000012050002\",\"x\"\r\n");
  EXPECT_EQ(fixtures::ReadBytes(target / "請求書控" / "a.pdf"), "kept a");
  EXPECT_EQ(fixtures::ReadBytes(target / "請求書控" / "b.pdf"), "b");
  EXPECT_EQ(fixtures::ReadBytes(target / "請求書控" / "一覧.csv"), InvoiceIndexHeader() + kLineA + kLineB);
}

// Backed up to a stick, one more invoice printed, the stick copied back into
// the year folder as a restore: the new invoice keeps its line. And the next
// backup brings it to the stick.
TEST(BackupCopy, ThereAndBackAgainAfterOneMoreInvoiceKeepsEveryIndexLine) {
  fixtures::TempAppDir app;
  const fs::path year = app.yearDir("2018");
  const fs::path stick = app.path() / "usb";
  fs::create_directories(stick);
  fixtures::WriteUserInfoFile(year, {"a", "b", "c", "d", "e", "f", "g"}, "10");
  fs::create_directories(year / "請求書控");
  WriteWholeFile(year / "請求書控" / "a.pdf", "a");
  WriteWholeFile(year / "請求書控" / "b.pdf", "b");
  WriteWholeFile(year / "請求書控" / "一覧.csv", InvoiceIndexHeader() + kLineA + kLineB);
  ASSERT_TRUE(CopyDatFiles(year, stick).complete());

  WriteWholeFile(year / "請求書控" / "c.pdf", "c");
  WriteWholeFile(year / "請求書控" / "一覧.csv", InvoiceIndexHeader() + kLineA + kLineB + kLineC);
  const BackupResult restored = CopyDatFiles(stick, year);
  EXPECT_TRUE(restored.complete()) << BackupFailureMessage(restored);
  EXPECT_EQ(fixtures::ReadBytes(year / "請求書控" / "一覧.csv"), InvoiceIndexHeader() + kLineA + kLineB + kLineC);
  EXPECT_EQ(fixtures::ReadBytes(year / "請求書控" / "c.pdf"), "c");

  ASSERT_TRUE(CopyDatFiles(year, stick).complete());
  EXPECT_EQ(fixtures::ReadBytes(stick / "請求書控" / "一覧.csv"), InvoiceIndexHeader() + kLineA + kLineB + kLineC);
  EXPECT_EQ(fixtures::ReadBytes(stick / "請求書控" / "c.pdf"), "c");
}

// An index that does not read as CP932 records on either side is not joined
// with the other: the destination's stays as it was, and the backup is not
// complete.
TEST(BackupCopy, AnIndexSavedInAnotherEncodingIsNotJoined) {
  for (const BackupSide damaged : {BackupSide::Source, BackupSide::Destination}) {
    fixtures::TempAppDir app;
    const fs::path source = app.yearDir("2018");
    const fs::path target = app.path() / "usb";
    fixtures::WriteUserInfoFile(source, {"a", "b", "c", "d", "e", "f", "g"}, "10");
    fs::create_directories(source / "請求書控");
    fs::create_directories(target / "請求書控");
    const std::string utf8 = "\"発行日時\",\"請求月\"\r\n";
    const std::string sourceIndex = damaged == BackupSide::Source ? utf8 : InvoiceIndexHeader() + kLineB;
    const std::string targetIndex = damaged == BackupSide::Destination ? utf8 : InvoiceIndexHeader() + kLineA;
    WriteWholeFile(source / "請求書控" / "一覧.csv", sourceIndex);
    WriteWholeFile(target / "請求書控" / "一覧.csv", targetIndex);

    const BackupResult result = CopyDatFiles(source, target);
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(result.notCopied, std::vector<std::string>{"請求書控/一覧.csv"});
    EXPECT_EQ(result.firstError, BackupIndexNotJoined(damaged));
    EXPECT_EQ(fixtures::ReadBytes(target / "請求書控" / "一覧.csv"), targetIndex);
  }
}

// A copies folder that may be entered but not listed (mode 0300, tried as an
// ordinary account): its copies are reported as not copied, with the reason,
// and the backup is not complete; the data files are copied all the same.
TEST(BackupCopy, ACopiesFolderThatCannotBeListedIsReportedAsNotCopied) {
  fixtures::TempAppDir app;
  const fs::path source = app.yearDir("2018");
  const fs::path target = app.path() / "usb";
  fs::create_directories(target);
  fixtures::WriteUserInfoFile(source, {"a", "b", "c", "d", "e", "f", "g"}, "10");
  fs::create_directories(source / "請求書控");
  WriteWholeFile(source / "請求書控" / "a.pdf", "a");
  WriteWholeFile(source / "請求書控" / "一覧.csv", InvoiceIndexHeader() + kLineA);
  fs::permissions(source / "請求書控", fs::perms::owner_write | fs::perms::owner_exec);

  const std::optional<std::string> said = fixtures::AsOrdinaryAccount(app.path(), [&] {
    const BackupResult result = CopyDatFiles(source, target);
    return result.complete() ? std::string("complete") : BackupFailureMessage(result);
  });
  fs::permissions(source / "請求書控", fs::perms::owner_all);
  EXPECT_EQ(said, BackupIncomplete({"adl.dat"}, {"請求書控"}, BackupCopiesUnlisted(EACCES)));
  EXPECT_TRUE(fs::exists(target / "adl.dat"));
  EXPECT_FALSE(fs::exists(target / "請求書控" / "a.pdf"));
}

}  // namespace
}  // namespace tarvelo
