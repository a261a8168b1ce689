#include "maintenance/item_registration.h"

#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/file_set_change.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "ledger/kind.h"
#include "maintenance/kind_files.h"

namespace tarvelo {

namespace {

const char* const kKeepSafe = "\n\n金額を守るため、この種類の項目の登録と修正はできません。";

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : "、") + name;
  return out;
}

void ClearItems(MonthTable& t) {
  for (int r = 1; r <= kMaxRows; ++r) {
    t.ItemName[r].clear();
    t.ItemAttr[r].clear();
  }
  t.RowCount = 0;
}

// Why the files of a kind must not be rewritten, or "" when they may.
std::string ProblemOf(const KindFilesCheck& check, const std::string& kindName) {
  if (!check.complete() && !check.allMissing())
    return "「" + kindName + "」の月ファイルのうち、次のファイルが見つかりません。\n" + Joined(check.missing) +
           kKeepSafe + "\nバックアップなどから足りないファイルを戻してください。";
  if (!check.unevenRows.empty())
    return "「" + kindName + "」の月ファイルの項目数がそろっていません（" + check.reference + " は " +
           std::to_string(check.rows) + " 件）。\n項目数が違うファイル: " + Joined(check.unevenRows) + kKeepSafe;
  return {};
}

}  // namespace

std::string UnstorableTextProblem(const std::string& what, const std::string& text) {
  try {
    CheckStorableText(text);
  } catch (const EncodingError& e) {
    return what + "は登録できません。\n" + e.what();
  }
  return {};
}

KindItems ReadKindItems(KindBuffers& buffers, const std::string& dataDir, const std::string& kind, Currency taxFactor) {
  KindItems out;
  MonthTable& table = buffers.table;
  table.FileKind = kind;
  const std::string kindName = KindName(kind);
  if (dataDir.empty()) {
    ClearItems(table);
    out.problem = "年度のフォルダーが決まっていないため、項目を読み込めません。";
    return out;
  }
  try {
    const KindFilesCheck check = CheckKindFiles(dataDir, kind);
    out.noFiles = check.allMissing();
    out.problem = ProblemOf(check, kindName);
    if (!out.problem.empty()) {
      out.uneven = true;
      ClearItems(table);
      return out;
    }
    std::int16_t missingFlag = 0;
    const NenLoadResult loaded = NenLoad(buffers.year, table, dataDir, taxFactor, missingFlag);
    if (!loaded.complete) {
      // No file of the kind: a kind without items, written anew by the first
      // registration. (A file that vanished since the check counts the same
      // only when all are gone.)
      if (!check.allMissing()) {
        ClearItems(table);
        out.problem = "「" + kindName + "」の月ファイルを読み込めませんでした。" + kKeepSafe;
        return out;
      }
      ClearItems(table);
    }
  } catch (const Error& e) {
    ClearItems(table);
    out.problem = "「" + kindName + "」の月ファイルを読み込めません。\n" + std::string(e.what()) + kKeepSafe;
    return out;
  }
  for (int r = 1; r <= table.RowCount; ++r) out.items.push_back({table.ItemName[r], table.ItemAttr[r]});
  out.usable = true;
  return out;
}

RegisterResult RegisterItem(KindBuffers& buffers, const std::string& dataDir, const std::string& kind,
                            Currency taxFactor, const std::vector<ItemLine>& shown, const ItemChange& change) {
  RegisterResult result;
  const std::string kindName = KindName(kind);
  result.problem = UnstorableTextProblem("項目名", change.name);
  if (result.problem.empty()) result.problem = UnstorableTextProblem("属性", change.attr);
  if (!result.problem.empty()) return result;

  if (change.mode == ItemChange::Mode::Add && static_cast<int>(shown.size()) >= kMaxRows) {
    result.problem = "「" + kindName + "」の項目は " + std::to_string(kMaxRows) +
                     " 件までしか登録できません。これ以上は追加できません。";
    return result;
  }
  if (dataDir.empty()) {
    result.problem = "年度のフォルダーが決まっていないため、登録できません。";
    return result;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::error_code typeError;
  if (!std::filesystem::is_directory(dataDir, typeError)) {
    result.problem = "年度のフォルダー「" + dataDir + "」を作れませんでした。" + (ec ? std::string("\n").append(SystemErrorText(ec.value())) : "");
    return result;
  }

  // The files as they are now: other tabs may have posted amounts since the
  // kind was chosen, and those must be written back with the change.
  const KindItems now = ReadKindItems(buffers, dataDir, kind, taxFactor);
  if (!now.usable) {
    result.problem = now.problem;
    return result;
  }
  if (now.items != shown) {
    result.problem = "「" + kindName +
                     "」の項目が、一覧を表示したあとで変わっています。種類を選び直してから、もう一度登録してください。";
    return result;
  }

  MonthTable& table = buffers.table;
  const int count = static_cast<int>(now.items.size());
  int row = 0;
  if (change.mode == ItemChange::Mode::Add) {
    row = count + 1;
    buffers.year.YearRowCount = static_cast<std::int16_t>(count + 1);
  } else {
    if (change.row >= 1 && change.row <= count) row = change.row;
    buffers.year.YearRowCount = static_cast<std::int16_t>(count);
  }
  if (row > 0) {
    table.ItemName[row] = change.name;
    table.ItemAttr[row] = change.attr;
  }

  // The thirteen files change together: after a failure, or a crash at any
  // moment, the kind is either as it was or wholly registered.
  std::string unconfirmed;
  try {
    NenSave(buffers.year, table, dataDir);
  } catch (const SavedUnconfirmed& e) {
    unconfirmed = e.what();
  } catch (const ChangeNotFinished& e) {
    result.problem = "「" + kindName + "」の項目の登録を最後まで終えられませんでした。\n" + std::string(e.what());
    return result;
  } catch (const Error& e) {
    result.problem = "「" + kindName + "」の項目を登録できませんでした。\n" + std::string(e.what()) +
                     "\n月ファイルは登録前の状態のままです。";
    ReadKindItems(buffers, dataDir, kind, taxFactor);
    return result;
  }
  result.written = true;

  const KindItems back = ReadKindItems(buffers, dataDir, kind, taxFactor);
  result.items = back.items;
  if (!back.usable) result.problem = "登録したファイルを読み直せませんでした。\n" + back.problem;
  if (!unconfirmed.empty()) result.problem = unconfirmed + (result.problem.empty() ? "" : "\n" + result.problem);
  return result;
}

}  // namespace tarvelo
