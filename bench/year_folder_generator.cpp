/*
 * Writes a benchmark year folder of the largest size. MonthRows builds one kind's rows for one
 * month with amounts that always come out the same. GenerateLargestYearFolder encodes and writes
 * every kind and month file, then the user settings. TemporaryLargestYearFolder writes one folder
 * per Settling value under a parent folder of this process, and RemoveTemporaryYearFolder deletes
 * that parent.
 */
#include "year_folder_generator.h"

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "ledger/settings.h"
#include "core/file_io.h"

namespace tarvelo::bench {

namespace {

const std::array<const char*, 6> kAttrs = {"外掛20日", "内現**", "無掛月末", "外現**", "内掛5日", "無現**"};

// The day a credit item's month is settled on: "外掛20日" the 20th,
// "無掛月末" the last (day 31 stands for it in every month).
int ClosingDay(const std::string& attr) {
  // Cuts off a two-character prefix by its byte length, so "外掛20日" leaves "20日", and std::stoi
  // stops at the first non-digit, giving 20.
  const std::string day = attr.substr(std::string("外掛").size());
  return day == "月末" ? kDays : std::stoi(day);
}

std::vector<MonthRow> MonthRows(int kindIndex, int month, Settling settling) {
  std::vector<MonthRow> rows(kMaxRows);
  for (int r = 0; r < kMaxRows; ++r) {
    MonthRow& row = rows[r];
    row.name = std::string(kindIndex == 0 ? "得意先" : kindIndex == 1 ? "仕入先" : "経費科目") + "ｱｲｳ, 第" +
               std::to_string(r + 1) + "号";
    row.attr = kAttrs[static_cast<std::size_t>(r) % kAttrs.size()];
    for (int d = 1; d <= kDays; ++d) {
      // Row 0, day 1, month index 0 gives 100 + 11 = 111 units, and every result lies between 100
      // and 90099.
      const std::int64_t units = 100 + (r * 37 + d * 11 + month * 7) % 90000;
      // Every seventh day holds a fraction, every thirteenth a return.
      const std::int64_t raw = units * Currency::kScale + (d % 7 == 0 ? 525 : 0);
      row.amount[d] = Currency::fromRaw(d % 13 == 0 ? -raw : raw);
      // Built from raw before any sign change, with raw / 20 added, so the settled amount stays
      // positive even on return days.
      row.settled[d] = Currency::fromRaw(raw + raw / 20);
    }
    if (settling == Settling::OnClosingDay && IsCredit(row.attr)) {
      // The month's amounts, all at once.
      Currency month;
      for (int d = 1; d <= kDays; ++d) month += row.amount[d];
      // Clears every day, so the month's net sum stands on the closing day alone.
      row.settled = {};
      row.settled[ClosingDay(row.attr)] = month;
    }
  }
  return rows;
}

}  // namespace

void GenerateLargestYearFolder(const std::filesystem::path& dataDir, Settling settling) {
  std::filesystem::create_directories(dataDir);
  const std::array<const char*, 3> kinds = {"uri", "shi", "kei"};
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < kMonths; ++m)
      WriteWholeFile(dataDir / MonthFileName(MonthSuffix(m), kinds[k]), EncodeMonthFile(MonthRows(k, m, settling)));
  UserInfo info;
  info.UserCompany = "タルヴェロ商店";
  info.UserAddress = "東京都千代田区1-1-1";
  info.UserPhone = "03-0000-0000";
  info.UserBank = "中央銀行";
  info.UserBranch = "本店";
  info.UserAccountType = "普通預金";
  info.UserAccountNo = "1234567";
  info.TaxRate = Currency::fromInt(5);
  WriteUserInfo(dataDir.string() + "/", info);
}

namespace {
std::filesystem::path TemporaryParent() {
  return std::filesystem::temp_directory_path() / ("tarvelo_bench_" + std::to_string(getpid()));
}
}  // namespace

const std::string& TemporaryLargestYearFolder(Settling settling) {
  // A function-local static, so each folder is written at most once per process; the early return
  // skips the second initializer, so the closing-day folder is only written when first asked for.
  static const std::string everyDay = [] {
    const std::filesystem::path d = TemporaryParent() / "2003";
    GenerateLargestYearFolder(d, Settling::EveryDay);
    return d.string() + "/";
  }();
  if (settling == Settling::EveryDay) return everyDay;
  static const std::string onClosingDay = [] {
    const std::filesystem::path d = TemporaryParent() / "settled_on_closing_day" / "2003";
    GenerateLargestYearFolder(d, Settling::OnClosingDay);
    return d.string() + "/";
  }();
  return onClosingDay;
}

void RemoveTemporaryYearFolder() {
  std::error_code ec;
  // The error_code overload keeps a missing folder from throwing; both settling folders lie under
  // this parent.
  std::filesystem::remove_all(TemporaryParent(), ec);
}

}  // namespace tarvelo::bench
