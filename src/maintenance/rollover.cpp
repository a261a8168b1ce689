#include "maintenance/rollover.h"

#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/record_writer.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

constexpr const char* kRolloverKinds[] = {"URI", "SHI", "KEI"};

// A month file of the new year: each item's line, then 31 day lines of two
// empty texts (read back as zero amounts).
std::string BlankMonthFile(const std::vector<MonthRow>& items) {
  RecordWriter out;
  for (const MonthRow& item : items) {
    out.text(item.name);
    out.text(item.attr);
    out.endRecord();
    for (int d = 1; d <= kDays; ++d) {
      out.emptyText();
      out.emptyText();
      out.endRecord();
    }
  }
  return out.take();
}

}  // namespace

std::optional<std::string> NextYearFolder(const std::string& yearFolder) {
  if (yearFolder.size() != 4) return std::nullopt;
  for (const char c : yearFolder)
    if (c < '0' || c > '9') return std::nullopt;
  const int next = std::stoi(yearFolder) + 1;
  if (next > 9999) return std::nullopt;
  std::string text = std::to_string(next);
  return std::string(4 - text.size(), '0') + text;
}

std::vector<MonthRow> CarriedItems(const std::string& dataDir, const std::string& kind) {
  std::vector<std::vector<MonthRow>> months(kMonths);  // index 1 .. 12 used
  int listMonth = 0;
  for (int m = 1; m < kMonths; ++m) {
    const std::filesystem::path path = MonthFilePath(dataDir, MonthSuffix(m), kind);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) continue;
    months[m] = ParseMonthFile(*bytes, path.filename().string());
    if (listMonth == 0 || months[m].size() >= months[listMonth].size()) listMonth = m;
  }
  std::vector<MonthRow> carried;
  if (listMonth == 0) return carried;

  const std::vector<MonthRow>& list = months[listMonth];
  const std::vector<MonthRow>& december = months[12];
  for (std::size_t r = 0; r < list.size(); ++r) {
    Currency total;
    for (int m = 1; m < kMonths; ++m) {
      if (r >= months[m].size()) continue;
      for (int d = 1; d <= kDays; ++d) total += months[m][r].amount[d];
    }
    if (total.isZero()) continue;
    MonthRow item;
    item.name = list[r].name;
    item.attr = list[r].attr;
    if (r < december.size()) {
      item.amount = december[r].amount;
      item.settled = december[r].settled;
    }
    carried.push_back(std::move(item));
  }
  return carried;
}

std::vector<NewYearFile> BuildNewYear(const std::string& dataDir, const UserInfo& user) {
  std::vector<NewYearFile> files;
  files.push_back({kUserInfoFileName, EncodeUserInfo(user)});
  for (const char* kind : kRolloverKinds) {
    const std::vector<MonthRow> carried = CarriedItems(dataDir, kind);
    const std::string blank = BlankMonthFile(carried);
    for (int m = 1; m < kMonths; ++m) files.push_back({MonthFileName(MonthSuffix(m), kind), blank});
    files.push_back({MonthFileName(MonthSuffix(0), kind), EncodeMonthFile(carried)});
  }
  return files;
}

void WriteNewYear(const std::filesystem::path& newDir, const std::filesystem::path& closingDir,
                  const std::vector<NewYearFile>& files) {
  std::error_code ec;
  std::filesystem::create_directories(newDir, ec);
  if (!std::filesystem::is_directory(newDir))
    throw FileError("新しい年度のフォルダー「" + PathText(newDir) + "」を作れませんでした。" +
                    (ec ? "\n" + ec.message() : ""));
  if (std::filesystem::equivalent(newDir, closingDir, ec))
    throw FileError("新しい年度のフォルダーが今の年度のフォルダーと同じです。今の年度のファイルは書き換えません。");

  std::size_t written = 0;
  for (const NewYearFile& file : files) {
    try {
      WriteWholeFile(FindFileIgnoringCase(newDir, file.name), file.bytes);
    } catch (const Error& e) {
      throw FileError(std::string(e.what()) + "\n新しい年度のファイル " + std::to_string(files.size()) +
                      " 個のうち、書き込めたのは " + std::to_string(written) + " 個です（" + file.name +
                      " から後は書き込まれていません）。");
    }
    ++written;
  }
}

}  // namespace tarvelo
